/*
 * Builds the main window's View menu and keeps its commands in step with the reader state: chapter
 * steps, back and forward, zoom, the accent choice and opening a search hit's chapter. Each
 * command starts from the passage the reader state says is shown, and moves to a chapter by moving
 * the book and chapter lists, which then show it. A PassageHistory records what was shown;
 * ShowEntry writes a remembered passage again, and Leaving parks a search result's content so
 * going back costs no new search. The view's context menu is taken over by an event filter, and
 * the window's place and panes are restored here and saved by WindowClosing.
 */
#include "ui/windows/main/view_menu.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QSignalBlocker>
#include <QMenuBar>

#include "core/canon/verse_key.h"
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
#include "ui/reader/reader_state.h"
#include "ui/platform/dock_names.h"
#include "ui/platform/window_geometry.h"

namespace vl {
namespace {

// Shown by OpenChapterAt when the hit under the caret has no chapter number.
const char* const kNoChapter =
    "This line stands before the first chapter of its book, so it belongs to no chapter to open.";

// Joins several lambdas into one visitor for std::visit: each lambda's call operator is brought
// in, so the alternative the variant holds picks the lambda taking it.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

}  // namespace

// The window is the QObject parent, so this object goes with it. settings_ and view_ are declared
// before zoom_, so both are ready when the zoom is built at the size this user's settings hold.
ViewMenu::ViewMenu(const MainControls& controls, AppServices& services, ReaderState& state)
    : QObject(controls.window),
      window_(*controls.window),
      services_(services),
      state_(state),
      guard_(services, controls.window),
      settings_(services.UserSettingsFile()),
      view_(controls.passage),
      heading_(controls.heading),
      lists_(controls.lists),
      zoom_(new PassageZoom(*view_, settings_.PassagePoints())) {
  // The history must exist before passageShown is connected, as PassageShown reports to it.
  StartHistory();
  // Each new size is written to the settings at once, not only when the window closes.
  connect(zoom_, &PassageZoom::PointsChanged, this, [this](double points) { settings_.SetPassagePoints(points); });
  connect(&state_, &ReaderState::passageShown, this, [this] { PassageShown(); });
  connect(&state_, &ReaderState::bibleChanged, this, [this] { BibleChanged(); });
  // Builds the menu, which creates ignoreAccents_; FollowAccentChoice needs it afterwards.
  BuildViewMenu(controls);
  // The mouse's menu comes to the viewport, the keyboard's to the view.
  view_->installEventFilter(this);
  // Both filters lead to eventFilter, which maps the keyboard's point into viewport coordinates.
  view_->viewport()->installEventFilter(this);
  // Done last, once the menu and the view are set up.
  RestoreWindowGeometry(window_, settings_);
}

// Defined here, where the types the unique_ptr members hold are complete.
ViewMenu::~ViewMenu() = default;

void ViewMenu::StartHistory() {
  // Replaces any earlier history; the handlers call back ShowEntry to write an entry again and
  // Leaving just before an entry is left.
  history_ = std::make_unique<PassageHistory>(
      *view_, *heading_, lists_,
      PassageHistory::EntryHandlers{[this](const HistoryEntry& entry) { ShowEntry(entry); },
                                    [this](const HistoryEntry& entry) { Leaving(entry); }});
}

// The passages remembered name books, chapters and offsets of the Bible
// left; another Bible's history starts afresh.
void ViewMenu::BibleChanged() {
  // A parked search belongs to the Bible left, so it is dropped with the history.
  parked_ = {};
  StartHistory();
  // The new Bible's language may change the default for accents.
  FollowAccentChoice();
}

void ViewMenu::BuildViewMenu(const MainControls& controls) {
  // Owned by the window, which deletes it.
  auto* view = new QMenu(QStringLiteral("&View"), &window_);
  menu_ = view;
  view->setObjectName(QStringLiteral("mnuView"));
  // Between Edit and References: V is no other menu's access key.
  controls.menuBar->insertMenu(controls.menuAfterView->menuAction(), view);
  // Each command made here runs through Run, so through the event guard; Qt::WindowShortcut lets
  // its keys work anywhere in the main window.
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
  // The zoom items go straight to the zoom's own slots, not through the guard.
  QAction* zoomIn = view->addAction(QStringLiteral("Zoom &In"));
  zoomIn->setObjectName(QStringLiteral("mnuViewZoomIn"));
  // Ctrl+= is offered too, as on many keyboards the plus sign needs Shift.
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
  // Return is the main keyboard's key, Enter the keypad's.
  openChapter_ = add("mnuViewOpenChapter", QStringLiteral("Open &Chapter"), &ViewMenu::OpenChapterAtCaret,
                     {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  // Ctrl+Enter opens the result line under the caret of the passage view;
  // in the boxes Enter keeps its own meaning.
  openChapter_->setShortcutContext(Qt::WidgetShortcut);
  // A widget shortcut fires only for an action added to a widget with focus, so the view must hold
  // it.
  view_->addAction(openChapter_);
  view->addSeparator();
  ignoreAccents_ = view->addAction(QStringLiteral("Ignore &Accents"));
  ignoreAccents_->setObjectName(QStringLiteral("mnuViewIgnoreAccents"));
  ignoreAccents_->setCheckable(true);
  // Saving the choice makes it the user's own: FollowAccentChoice then prefers it to the
  // language's default.
  connect(ignoreAccents_, &QAction::toggled, this, [this](bool ignore) {
    state_.SetIgnoreAccents(ignore);
    settings_.SetIgnoreAccents(ignore);
  });
}

// Until the user chooses, accents are ignored in Greek and Hebrew Bibles.
void ViewMenu::FollowAccentChoice() {
  // A saved choice wins; with none saved, the default depends on the catalogue's language.
  const bool ignore =
      settings_.IgnoreAccents().value_or(IgnoresAccentsByDefault(state_.BibleCatalogue().language));
  state_.SetIgnoreAccents(ignore);
  // Without the blocker, setChecked would fire toggled and save the default as if the user had
  // chosen it.
  const QSignalBlocker quiet(ignoreAccents_);
  ignoreAccents_->setChecked(ignore);
}

// Every menu command passes through the guard.
void ViewMenu::Run(void (ViewMenu::*command)()) {
  guard_.Run([this, command] { (this->*command)(); });
}

// Both the prefixes and the books come from the catalogue of the Bible open now.
const std::array<std::string, 2>& ViewMenu::Prefixes() const { return state_.BibleCatalogue().prefixes; }
const BibleBooks& ViewMenu::Books() const { return state_.BibleCatalogue().books; }

ScriptureStore ViewMenu::Store() const {
  // Built anew on each call, so it always reads the Bible open now.
  return ScriptureStore(Prefixes(), nullptr, state_.Encoding(), state_.BibleCatalogue().books);
}

// ---- Following the passage shown ---------------------------------------------

void ViewMenu::PassageShown() {
  // PassageShown follows every passage the reader state announces.
  const ShownPassage& passage = state_.Passage();
  // Nothing shown, nothing to mark or record.
  if (passage.kind == ShownPassage::Kind::None) return;
  // Parked content comes back with its marks.
  const auto* search = std::get_if<SearchSource>(&passage.source);
  // Marks are set only when the view has none, so a freshly written search result gets them.
  if (search && view_->Marks().empty()) MarkHits(*search);
  // A passage restored by Back or Forward is already in the history, so it is not recorded again.
  if (!restoring_) history_->Shown(passage.source);
}

// Saves the geometry and then Qt's docks and toolbars state, so RestoreLayout can bring them back.
void ViewMenu::WindowClosing() {
  SaveWindowGeometry(window_, settings_);
  settings_.SetPaneLayout(window_.saveState());
}

void ViewMenu::AddPaneItem(QAction* toggle, const QString& dockName, const QString& earlierDockName) {
  // One separator, before the first pane item only.
  if (!panesSeparator_) panesSeparator_ = menu_->addSeparator();
  menu_->addAction(toggle);
  // Recorded so RestoreLayout can rewrite the old dock name in a layout saved under it.
  if (!earlierDockName.isEmpty()) renamedDocks_.emplace_back(earlierDockName, dockName);
}

void ViewMenu::RestoreLayout() {
  // The layout as saved; empty when nothing was saved.
  QByteArray layout = settings_.PaneLayout();
  // Each renamed dock is renamed in turn, so restoreState finds docks by their names now.
  for (const auto& [earlier, now] : renamedDocks_) layout = WithDockRenamed(std::move(layout), earlier, now);
  // With no saved layout the panes keep their first places.
  if (!layout.isEmpty()) window_.restoreState(layout);
}

// Marks what the search looked for, by the rules it was made with; a word
// search's leading blank is how it finds word beginnings, not part of the
// word, so it is left unmarked.
void ViewMenu::MarkHits(const SearchSource& search) {
  // Uses the search's own rules, not the accent choice made since.
  const TextMatcher matcher(search.query, MatchRules{view_->Encoding(), search.wordSearch, search.ignoreAccents});
  // Matches run over the view's matchable form for that accent rule, and the marks are placed on
  // the view's text.
  view_->SetMarks(matcher.MarksIn(view_->Matchable(search.ignoreAccents), view_->Text()));
}

// ---- Next and previous chapter -------------------------------------------------

void ViewMenu::NextChapter() { StepChapter(+1); }
// NextChapter and PreviousChapter differ only in the step's sign.
void ViewMenu::PreviousChapter() { StepChapter(-1); }

void ViewMenu::StepChapter(int step) {
  // Starts from the chapter of the passage shown; without one, from where the lists stand.
  const ListRows rows = ShownChapterRows().value_or(lists_.Rows());
  const auto place =
      vl::StepChapter(ReadChapterCounts(Prefixes(), state_.Encoding()), {rows.testament, rows.book, rows.chapter}, step);
  if (!place) return;  // the first or last chapter of the Bible
  // The lists may stand on that chapter already while a lookup, a search
  // or a step back shows another: it is shown all the same.
  lists_.MoveTo({place->testament, place->book, place->chapter}, true);
}

// The chapter the passage shown is from: a chapter's or a lookup's, or the
// one of the search result at the caret. None when the view shows no verse
// of the canon; the lists then say where the reader is.
std::optional<ListRows> ViewMenu::ShownChapterRows() const {
  // Keys are canonical book numbers; the lists count rows in this Bible's testaments.
  const ShownPassage& passage = state_.Passage();
  std::optional<VerseKey> key;
  // A search result shows verses from many chapters, so the one at the caret counts.
  if (passage.kind == ShownPassage::Kind::Search) key = state_.CaretVerse();
  else if (passage.range) key = passage.range->first;
  if (!key) return std::nullopt;
  // None when this Bible does not have the book.
  const std::optional<BookPlace> place = state_.BibleCatalogue().books.PlaceOf(key->book);
  if (!place) return std::nullopt;
  // List rows count from zero and chapters from one: John 3 stands on chapter row 2.
  return ListRows{place->testament, place->row, key->chapter - 1};
}

void ViewMenu::OpenChapterOf(const VerseKey& key) {
  // A book this Bible lacks opens nothing.
  const std::optional<BookPlace> place = state_.BibleCatalogue().books.PlaceOf(key.book);
  if (!place) return;
  // Shown even when the lists already stand on that chapter.
  lists_.MoveTo({place->testament, place->row, key.chapter - 1}, true);
}

// ---- History ---------------------------------------------------------------------

void ViewMenu::Back() { Restore(&PassageHistory::Back); }
// Back and Forward share Restore and differ only in the history's move.
void ViewMenu::Forward() { Restore(&PassageHistory::Forward); }

// The passage gone back to is announced once, when the lists, the text and
// the caret all stand where they were; it is not shown anew.
void ViewMenu::Restore(bool (PassageHistory::*move)()) {
  // Set for the whole move, so PassageShown does not record the restored passage as a new step.
  restoring_ = true;
  {
    // Announcements are held until the block ends, and the held one fires while restoring_ is
    // still set.
    const auto once = state_.HoldAnnouncements();
    // Whether the history could move at all is not used here.
    guard_.Run([this, move] { ((*history_).*move)(); });
  }
  restoring_ = false;
}

// Parks only when a search entry is left while a search result with hits is shown; any earlier
// parked search is replaced.
void ViewMenu::Leaving(const HistoryEntry& entry) {
  const ShownPassage& shown = state_.Passage();
  const auto* search = std::get_if<SearchSource>(&entry.source);
  if (!search || shown.kind != ShownPassage::Kind::Search || shown.hits.empty()) return;
  // Keeps the entry's id, the view's laid-out content and the hits, so ShowEntry can put them back
  // unchanged.
  parked_ = ParkedSearch{entry.id, view_->Park(), shown.hits};
}

// Writes the entry's passage again and tells the reader state; the caret
// is put back afterwards, so the caret's verse is announced once.
void ViewMenu::ShowEntry(const HistoryEntry& entry) {
  // Read when called, after the text is written, so it gives the caret where the view left it.
  const auto caret = [this] { return static_cast<std::size_t>(view_->SelStart()); };
  // Parked content is used only for the entry it was parked from, and only once.
  if (parked_.content && parked_.entryId == entry.id) {
    view_->Unpark(std::move(parked_.content));
    // The hits go back as they were, with the length of the unparked text.
    state_.ShowPassage(SearchPassage(entry.source, std::move(parked_.hits), view_->Text().size(), Books()), caret());
    // Emptied so the same content is never unparked twice.
    parked_ = {};
    return;
  }
  std::visit(Overloaded{[&](const ChapterSource& chapter) {
                          std::string book = chapter.book;
                          // The chapter is kept as text; its leading digits give the number, as a
                          // 16-bit integer.
                          const std::int16_t number = ToInteger16(LeadingNumber(chapter.chapter));
                          const FoundPassage found = Store().FindPassage(book, number);
                          view_->SetText(found.text);
                          // The book number is taken from the testament and row where the store
                          // found the passage.
                          state_.ShowPassage(VersesPassage(ShownPassage::Kind::Chapter, entry.source,
                                                           Books().CanonicalBook({found.testament, found.row}), number,
                                                           view_->Text()),
                                             caret());
                        },
                        [&](const LookupSource& lookup) {
                          ScriptureStore store = Store();
                          // The reference is looked up anew in the open Bible.
                          LookupResult result = LookupReference(lookup.reference, store);
                          view_->SetText(std::move(result.passage));
                          state_.ShowPassage(VersesPassage(ShownPassage::Kind::Lookup, entry.source, result.book,
                                                           result.chapter, view_->Text()),
                                             caret());
                        },
                        [&](const SearchSource& search) {
                          const MatchRules rules{state_.Encoding(), search.wordSearch, search.ignoreAccents};
                          // The search runs again by the entry's own rules, limited to what the
                          // view can hold.
                          KeywordSearchResult result = KeywordSearch(Prefixes(), search.query, rules, view_->Capacity());
                          view_->SetText(std::move(result.text));
                          state_.ShowPassage(
                              SearchPassage(entry.source, std::move(result.hits), view_->Text().size(), Books()),
                              caret());
                        }},
             entry.source);
}

// ---- Opening a search result ------------------------------------------------------

void ViewMenu::OpenChapterAtCaret() { OpenChapterAt(static_cast<std::size_t>(view_->SelStart())); }

void ViewMenu::OpenChapterAt(std::size_t offset) {
  // None when the offset lies on no hit, as in a chapter or a lookup.
  const SearchHit* hit = HitAt(state_.Passage().hits, offset);
  if (!hit) return;  // not a search result
  const SearchHit found = *hit;  // the hits go with the result's text
  // A line before chapter 1 of its book has no chapter.
  if (!found.chapter) {
    services_.ShowMessage(&window_, QString::fromLatin1(kNoChapter));
    return;
  }
  // The chapter counts are read again here to check the hit against the lists.
  const ChapterCounts counts = ReadChapterCounts(Prefixes(), state_.Encoding());
  const auto& books = counts.at(static_cast<std::size_t>(found.testament));
  // Zero-based row, as the lists count: chapter 5 is row 4.
  const int row = ToInteger16(*found.chapter) - 1;
  // The book must be in its testament's list and the row below that book's chapter count; chapter
  // 0 gives row -1 and is refused.
  if (static_cast<std::size_t>(found.book) >= books.size() || row < 0 ||
      row >= books[static_cast<std::size_t>(found.book)]) {
    services_.ShowMessage(&window_, QStringLiteral("The chapter list of this book has no chapter %1.")
                                        .arg(ToQString(FormatNumber(*found.chapter))));
    return;
  }
  // Shows the chapter; found was copied above, since this replaces the passage and its hits.
  lists_.MoveTo({found.testament, found.book, row}, true);
  // Puts the caret on the hit's line within the chapter now shown, then scrolls it to the middle.
  view_->SetSelStart(static_cast<std::int64_t>(LineOffset(view_->Text(), found.lineInChapter)));
  view_->centerCursor();
}

void ViewMenu::ShowContextMenu(const QPoint& viewportPoint, const QPoint& globalPoint) {
  // Qt's standard items first; the unique_ptr deletes the menu when exec returns.
  std::unique_ptr<QMenu> menu(view_->createStandardContextMenu(viewportPoint));
  // The offset under the click, not the caret, decides which hit Open Chapter opens.
  const std::size_t offset = static_cast<std::size_t>(view_->OffsetAt(viewportPoint));
  menu->addSeparator();
  QAction* open = menu->addAction(QStringLiteral("Open &Chapter"));
  open->setObjectName(QStringLiteral("mnuContextOpenChapter"));
  // Enabled only over a search hit.
  open->setEnabled(HitAt(state_.Passage().hits, offset) != nullptr);
  // The offset is captured by value and the command goes through the guard as menu commands do.
  connect(open, &QAction::triggered, this, [this, offset] { guard_.Run([this, offset] { OpenChapterAt(offset); }); });
  // Lets others add items for the same offset.
  if (contextItems_) contextItems_(*menu, offset);
  menu->exec(globalPoint);
}

bool ViewMenu::eventFilter(QObject* watched, QEvent* event) {
  // Context menus from the view and from its viewport are both handled here.
  if (event->type() == QEvent::ContextMenu && (watched == view_ || watched == view_->viewport())) {
    const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    const QPoint viewportPoint =
        watched == view_ ? view_->viewport()->mapFrom(view_, menuEvent->pos()) : menuEvent->pos();
    ShowContextMenu(viewportPoint, menuEvent->globalPos());
    // Consumed, so Qt shows no second menu.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vl
