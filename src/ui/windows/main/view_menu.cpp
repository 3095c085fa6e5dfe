#include "ui/windows/main/view_menu.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "core/lookup/reference_lookup.h"
#include "core/reading/chapter_steps.h"
#include "core/search/keyword_search.h"
#include "core/search/occurrences.h"
#include "core/session/catalogue.h"
#include "core/store/scripture_store.h"
#include "core/text/app_error.h"
#include "core/text/numbers.h"
#include "ui/kit/app_services.h"
#include "ui/kit/passage_view.h"
#include "ui/kit/passage_zoom.h"
#include "ui/kit/qt_text.h"
#include "ui/platform/window_geometry.h"

namespace vl {
namespace {

const char* const kNoChapter =
    "This line stands before the first chapter of its book, so it belongs to no chapter to open.";

template <class T>
T* Named(const QObject& parent, const char* name) {
  T* child = parent.findChild<T*>(QLatin1String(name));
  if (!child) qFatal("the main window has no control named %s", name);
  return child;
}

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

}  // namespace

ViewMenu::ViewMenu(QMainWindow& window, AppServices& services, const Catalogue& catalogue)
    : QObject(&window),
      window_(window),
      services_(services),
      catalogue_(catalogue),
      guard_(services, &window),
      settings_(services.UserSettingsFile()),
      view_(Named<PassageView>(window, "RTFPassage")),
      heading_(Named<QLabel>(window, "lblBook")),
      lists_{Named<QComboBox>(window, "cmbTestaments"), Named<QListWidget>(window, "lstBooks"),
             Named<QListWidget>(window, "lstChapters")},
      zoom_(new PassageZoom(*view_, settings_.PassagePoints())) {
  StartHistory();
  connect(zoom_, &PassageZoom::PointsChanged, this, [this](double points) { settings_.SetPassagePoints(points); });
  // Hits name offsets of the text they were found in; any change ends them.
  connect(view_, &QPlainTextEdit::textChanged, this, [this] { hits_.clear(); });
  BuildViewMenu();
  view_->installEventFilter(this);
  RestoreWindowGeometry(window_, settings_);
}

ViewMenu::~ViewMenu() = default;

void ViewMenu::StartHistory() {
  history_ = std::make_unique<PassageHistory>(
      *view_, *heading_, lists_,
      PassageHistory::EntryHandlers{[this](const HistoryEntry& entry) { ShowEntry(entry); },
                                    [this](const HistoryEntry& entry) { Leaving(entry); }});
}

// The passages remembered name books, chapters and offsets of the Bible
// left; another Bible's history starts afresh.
void ViewMenu::BibleChanged() {
  parked_ = {};
  hits_.clear();
  StartHistory();
}

void ViewMenu::BuildViewMenu() {
  auto* view = new QMenu(QStringLiteral("&View"), &window_);
  view->setObjectName(QStringLiteral("mnuView"));
  // Between Edit and References: V is no other menu's access key.
  window_.menuBar()->insertMenu(Named<QMenu>(window_, "mnuReferences")->menuAction(), view);
  auto add = [this, view](const char* name, const QString& caption, void (ViewMenu::*command)(),
                          const QList<QKeySequence>& keys) {
    QAction* action = view->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, command] { Run(command); });
    return action;
  };
  add("mnuViewNextChapter", QStringLiteral("&Next Chapter"), &ViewMenu::NextChapter,
      {QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
  add("mnuViewPreviousChapter", QStringLiteral("&Previous Chapter"), &ViewMenu::PreviousChapter,
      {QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
  view->addSeparator();
  add("mnuViewBack", QStringLiteral("&Back"), &ViewMenu::Back, {QKeySequence(Qt::ALT | Qt::Key_Left)});
  add("mnuViewForward", QStringLiteral("&Forward"), &ViewMenu::Forward,
      {QKeySequence(Qt::ALT | Qt::Key_Right)});
  view->addSeparator();
  QAction* zoomIn = view->addAction(QStringLiteral("Zoom &In"));
  zoomIn->setObjectName(QStringLiteral("mnuViewZoomIn"));
  zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  connect(zoomIn, &QAction::triggered, zoom_, &PassageZoom::ZoomIn);
  QAction* zoomOut = view->addAction(QStringLiteral("Zoom &Out"));
  zoomOut->setObjectName(QStringLiteral("mnuViewZoomOut"));
  zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  connect(zoomOut, &QAction::triggered, zoom_, &PassageZoom::ZoomOut);
  QAction* zoomReset = view->addAction(QStringLiteral("Normal &Size"));
  zoomReset->setObjectName(QStringLiteral("mnuViewZoomReset"));
  zoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  connect(zoomReset, &QAction::triggered, zoom_, &PassageZoom::Reset);
  view->addSeparator();
  openChapter_ = add("mnuViewOpenChapter", QStringLiteral("Open &Chapter"), &ViewMenu::OpenChapterAtCaret,
                     {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  // Ctrl+Enter opens the result line under the caret of the passage view;
  // in the boxes Enter keeps its own meaning.
  openChapter_->setShortcutContext(Qt::WidgetShortcut);
  view_->addAction(openChapter_);
}

void ViewMenu::Run(void (ViewMenu::*command)()) {
  guard_.Run([this, command] { (this->*command)(); });
}

ScriptureStore ViewMenu::Store() const { return ScriptureStore(catalogue_.prefixes); }

// ---- Hooks -----------------------------------------------------------------

void ViewMenu::ChapterShown() {
  const auto entry = [](const QListWidget* list) {
    return list->currentItem() ? FromQString(list->currentItem()->text()) : std::string();
  };
  history_->Shown(ChapterSource{entry(lists_.books), entry(lists_.chapters)});
}

void ViewMenu::LookupShown(const std::string& reference) { history_->Shown(LookupSource{reference}); }

void ViewMenu::SearchShown(const std::string& query, bool wordSearch, std::vector<SearchHit> hits) {
  MarkHits(query, wordSearch, std::move(hits));
  history_->Shown(SearchSource{query, wordSearch});
}

void ViewMenu::WindowClosing() { SaveWindowGeometry(window_, settings_); }

// Marks what the search looked for; a word search's leading blank is how it
// finds word beginnings, not part of the word, so it is left unmarked.
void ViewMenu::MarkHits(const std::string& query, bool wordSearch, std::vector<SearchHit> hits) {
  hits_ = std::move(hits);
  const std::string needle = KeywordSearchText(query, wordSearch);
  std::vector<TextSpan> marks = FindAllOccurrences(view_->UpperText(), needle);
  if (wordSearch) {
    for (TextSpan& mark : marks) {
      ++mark.start;
      --mark.length;
    }
  }
  view_->SetMarks(std::move(marks));
}

// ---- Next and previous chapter -------------------------------------------------

void ViewMenu::NextChapter() { StepChapter(+1); }
void ViewMenu::PreviousChapter() { StepChapter(-1); }

void ViewMenu::StepChapter(int step) {
  const ListRows rows = lists_.Rows();
  const auto place =
      vl::StepChapter(ReadChapterCounts(catalogue_.prefixes), {rows.testament, rows.book, rows.chapter}, step);
  if (!place) return;  // the first or last chapter of the Bible
  lists_.MoveTo({place->testament, place->book, place->chapter});
}

// ---- History ---------------------------------------------------------------------

void ViewMenu::Back() { history_->Back(); }
void ViewMenu::Forward() { history_->Forward(); }

void ViewMenu::Leaving(const HistoryEntry& entry) {
  if (!std::holds_alternative<SearchSource>(entry.source) || hits_.empty()) return;
  parked_ = ParkedSearch{entry.id, view_->Park(), std::move(hits_)};
  hits_.clear();
}

void ViewMenu::ShowEntry(const HistoryEntry& entry) {
  if (parked_.content && parked_.entryId == entry.id) {
    view_->Unpark(std::move(parked_.content));
    hits_ = std::move(parked_.hits);
    parked_ = {};
    return;
  }
  std::visit(Overloaded{[this](const ChapterSource& chapter) {
                          std::string book = chapter.book;
                          view_->SetText(Store().GetPassage(book, ToInteger16(LeadingNumber(chapter.chapter))));
                        },
                        [this](const LookupSource& lookup) {
                          ScriptureStore store = Store();
                          view_->SetText(LookupReference(lookup.reference, store).passage);
                        },
                        [this](const SearchSource& search) {
                          KeywordSearchResult result =
                              KeywordSearch(catalogue_.prefixes, search.query, search.wordSearch, view_->Capacity());
                          view_->SetText(std::move(result.text));
                          MarkHits(search.query, search.wordSearch, std::move(result.hits));
                        }},
             entry.source);
}

// ---- Opening a search result ------------------------------------------------------

void ViewMenu::OpenChapterAtCaret() { OpenChapterAt(static_cast<std::size_t>(view_->SelStart())); }

void ViewMenu::OpenChapterAt(std::size_t offset) {
  const SearchHit* hit = HitAt(hits_, offset);
  if (!hit) return;  // not a search result
  const SearchHit found = *hit;  // the hits go with the result's text
  if (!found.chapter) {
    services_.ShowMessage(&window_, QString::fromLatin1(kNoChapter));
    return;
  }
  const ChapterCounts counts = ReadChapterCounts(catalogue_.prefixes);
  const auto& books = counts.at(static_cast<std::size_t>(found.testament));
  const int row = ToInteger16(*found.chapter) - 1;
  if (static_cast<std::size_t>(found.book) >= books.size() || row < 0 ||
      row >= books[static_cast<std::size_t>(found.book)]) {
    services_.ShowMessage(&window_, QStringLiteral("The chapter list of this book has no chapter %1.")
                                        .arg(ToQString(FormatNumber(*found.chapter))));
    return;
  }
  lists_.MoveTo({found.testament, found.book, row}, true);
  view_->SetSelStart(static_cast<std::int64_t>(LineOffset(view_->Text(), found.lineInChapter)));
  view_->centerCursor();
}

void ViewMenu::ShowContextMenu(const QPoint& viewportPoint, const QPoint& globalPoint) {
  std::unique_ptr<QMenu> menu(view_->createStandardContextMenu(viewportPoint));
  const std::size_t offset = static_cast<std::size_t>(view_->OffsetAt(viewportPoint));
  menu->addSeparator();
  QAction* open = menu->addAction(QStringLiteral("Open &Chapter"));
  open->setObjectName(QStringLiteral("mnuContextOpenChapter"));
  open->setEnabled(HitAt(hits_, offset) != nullptr);
  connect(open, &QAction::triggered, this, [this, offset] { guard_.Run([this, offset] { OpenChapterAt(offset); }); });
  menu->exec(globalPoint);
}

bool ViewMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::ContextMenu) {
    const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    const QPoint viewportPoint = view_->viewport()->mapFrom(view_, menuEvent->pos());
    ShowContextMenu(viewportPoint, menuEvent->globalPos());
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vl
