#include "ui/windows/main/notes_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QStandardPaths>

#include "core/notes/notes_exchange.h"
#include "core/notes/verse_marks.h"
#include "ui/kit/app_services.h"
#include "ui/kit/event_guard.h"
#include "ui/kit/highlight_colours.h"
#include "ui/kit/passage_view.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/save_name.h"
#include "ui/reader/reader_state.h"

namespace vl {
namespace {

const QString kNotesFilter = QStringLiteral("Versalume notes (*.jsonl);;All files (*)");

QString SuggestedExportName() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(QStringLiteral("Versalume notes.jsonl"));
}

QKeySequence HighlightKey(int colour) { return QKeySequence(Qt::CTRL | Qt::SHIFT | (Qt::Key_0 + colour)); }

}  // namespace

NotesCommands::NotesCommands(QMainWindow& window, AppServices& services, ReaderState& state, PassageView& view)
    : QObject(&window), window_(window), services_(services), state_(state), view_(view) {
  // A full disk fails every save: the reader is told once, until a change
  // goes through again.
  connect(&state.Notes(), &UserNotes::failed, this, [this](const QString& message) {
    if (message == lastFailure_) return;
    lastFailure_ = message;
    services_.ShowMessage(&window_, message);
  });
  connect(&state.Notes(), &UserNotes::changed, this, [this] { lastFailure_.clear(); });
}

void NotesCommands::AddFileItems(QMenu& file) {
  QAction* exportNotes = file.addAction(QStringLiteral("Export &Notes\u2026"));
  exportNotes->setObjectName(QStringLiteral("mnuFileExportNotes"));
  connect(exportNotes, &QAction::triggered, this, &NotesCommands::ExportNotes);
  QAction* importNotes = file.addAction(QStringLiteral("&Import Notes\u2026"));
  importNotes->setObjectName(QStringLiteral("mnuFileImportNotes"));
  connect(importNotes, &QAction::triggered, this, &NotesCommands::ImportNotes);
}

void NotesCommands::AddEditItems(QMenu& edit) {
  edit.addSeparator();
  QAction* bookmark = edit.addAction(QStringLiteral("Toggle Boo&kmark"));
  bookmark->setObjectName(QStringLiteral("mnuEditBookmark"));
  bookmark->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  bookmark->setShortcutContext(Qt::WindowShortcut);
  connect(bookmark, &QAction::triggered, this, [this] { ToggleBookmark(); });
  QMenu* highlight = edit.addMenu(QStringLiteral("&Highlight"));
  highlight->setObjectName(QStringLiteral("mnuEditHighlight"));
  AddHighlightItems(*highlight, nullptr);
}

void NotesCommands::AddContextItems(QMenu& menu, std::size_t offset) {
  // The selection when the click fell inside it, else the verse clicked.
  const std::size_t from = static_cast<std::size_t>(view_.SelStart());
  const std::size_t to = from + static_cast<std::size_t>(view_.SelLength());
  const std::vector<VerseKey> verses = offset >= from && offset < to ? state_.Passage().VersesBetween(from, to)
                                                                     : state_.Passage().VersesBetween(offset, offset);
  menu.addSeparator();
  QAction* bookmark = menu.addAction(QStringLiteral("Toggle Boo&kmark"));
  bookmark->setObjectName(QStringLiteral("mnuContextBookmark"));
  bookmark->setEnabled(!verses.empty());
  connect(bookmark, &QAction::triggered, this, [this, verses] { ToggleBookmark(verses); });
  QMenu* highlight = menu.addMenu(QStringLiteral("&Highlight"));
  highlight->setObjectName(QStringLiteral("mnuContextHighlight"));
  highlight->setEnabled(!verses.empty());
  AddHighlightItems(*highlight, &verses);
}

void NotesCommands::AddHighlightItems(QMenu& menu, const std::vector<VerseKey>* verses) {
  const bool inMenuBar = verses == nullptr;
  const std::vector<VerseKey> chosen = verses ? *verses : std::vector<VerseKey>{};
  const auto add = [&](int colour, const QString& caption) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QStringLiteral("%1Highlight%2").arg(inMenuBar ? "mnuEdit" : "mnuContext").arg(colour));
    item->setShortcut(HighlightKey(colour));
    item->setShortcutContext(Qt::WindowShortcut);
    if (inMenuBar) {
      connect(item, &QAction::triggered, this, [this, colour] { Highlight(colour); });
    } else {
      connect(item, &QAction::triggered, this, [this, colour, chosen] { Highlight(chosen, colour); });
    }
  };
  for (int colour = 1; colour <= kHighlightColours; ++colour) {
    add(colour, QStringLiteral("&%1 %2").arg(colour).arg(HighlightName(colour)));
  }
  menu.addSeparator();
  add(0, QStringLiteral("&0 Clear Highlight"));
}

std::vector<VerseKey> NotesCommands::SelectedVerses() const {
  const std::size_t from = static_cast<std::size_t>(view_.SelStart());
  return state_.Passage().VersesBetween(from, from + static_cast<std::size_t>(view_.SelLength()));
}

void NotesCommands::NothingToMark() {
  services_.ShowMessage(&window_, QStringLiteral("Put the caret on a verse, or select verses, first."));
}

void NotesCommands::ToggleBookmark() { ToggleBookmark(SelectedVerses()); }

void NotesCommands::ToggleBookmark(const std::vector<VerseKey>& verses) {
  if (verses.empty()) return NothingToMark();
  state_.Notes().Apply(UserNotes::kBookmarks, [&](NotesStore& store) {
    store.AllOrNothing([&] {
      for (const VerseRange& range : JoinedRanges(verses)) store.ToggleBookmark(range);
    });
  });
}

void NotesCommands::Highlight(int colour) { Highlight(SelectedVerses(), colour); }

void NotesCommands::Highlight(const std::vector<VerseKey>& verses, int colour) {
  if (verses.empty()) return NothingToMark();
  state_.Notes().Apply(UserNotes::kHighlights, [&](NotesStore& store) { store.SetHighlight(verses, colour); });
}

void NotesCommands::ExportNotes() {
  if (!state_.Notes().Available()) return;
  const NotesStore& store = *state_.Notes().Store();
  const QString file = CompletedSaveName(
      services_, &window_,
      services_.AskFileToSave(&window_, QStringLiteral("Export Notes"), SuggestedExportName(), kNotesFilter),
      QStringLiteral("jsonl"));
  if (file.isEmpty()) return;
  try {
    ExportNotesToFile(store, PathFromQString(file));
    services_.ShowMessage(&window_, QStringLiteral("Your bookmarks, highlights and notes were written to %1.")
                                        .arg(QDir::toNativeSeparators(file)));
  } catch (const AppError& e) {
    services_.ShowMessage(&window_, ErrorMessage(e));
  }
}

void NotesCommands::ImportNotes() {
  if (!state_.Notes().Available()) return;
  const QString file = services_.AskFileToOpen(&window_, QStringLiteral("Import Notes"), kNotesFilter);
  if (file.isEmpty()) return;
  NotesImportReport report;
  const bool imported = state_.Notes().Apply(UserNotes::kEverything, [&](NotesStore& store) {
    report = ImportNotesFromFile(store, PathFromQString(file));
  });
  if (imported) services_.ShowMessage(&window_, QString::fromStdString(report.Summary()));
}

}  // namespace vl
