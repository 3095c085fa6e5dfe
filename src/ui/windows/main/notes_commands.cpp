/*
 * Builds the highlight items and the notes export and import items, and runs them against the
 * reader state's notes. One helper makes the highlight items for both the Edit menu and a context
 * menu. Edit items read the chosen verses when triggered, while context items carry a copy of the
 * right-clicked verses taken when the menu is built. Changes to the store go through the notes'
 * Apply, tagged with the kind of change. A failure the notes report is shown only when its message
 * differs from the last one shown.
 */
#include "ui/windows/main/notes_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QStandardPaths>

#include "core/notes/notes_exchange.h"
#include "ui/kit/app_services.h"
#include "ui/kit/event_guard.h"
#include "ui/kit/highlight_colours.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/save_name.h"
#include "ui/reader/chosen_verses.h"
#include "ui/reader/reader_state.h"

namespace vl {
namespace {

const QString kNotesFilter = QStringLiteral("Versalume notes (*.jsonl);;All files (*)");

QString SuggestedExportName() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // An empty or missing documents folder falls back to the home folder, so the dialog starts in a
  // folder that exists.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(QStringLiteral("Versalume notes.jsonl"));
}

// Colour 3 gives Ctrl+Shift+3 and colour 0 gives Ctrl+Shift+0, since Qt's digit key codes follow
// one another.
QKeySequence HighlightKey(int colour) { return QKeySequence(Qt::CTRL | Qt::SHIFT | (Qt::Key_0 + colour)); }

}  // namespace

NotesCommands::NotesCommands(QMainWindow& window, AppServices& services, ReaderState& state,
                             const PassageSurface& passage)
    : QObject(&window), window_(window), services_(services), state_(state), passage_(passage) {
  // A full disk fails every save: the reader is told once, until a change
  // goes through again.
  connect(&state.Notes(), &UserNotes::failed, this, [this](const QString& message) {
    // Comparing the text rather than keeping a flag means a different failure is still shown.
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

QAction* NotesCommands::AddEditItems(QMenu& edit) {
  edit.addSeparator();
  QMenu* highlight = edit.addMenu(QStringLiteral("&Highlight"));
  highlight->setObjectName(QStringLiteral("mnuEditHighlight"));
  // A null verse list selects the menu-bar form, whose items read the chosen verses only when they
  // are triggered.
  AddHighlightItems(*highlight, nullptr);
  return highlight->menuAction();
}

void NotesCommands::AddContextItems(QMenu& menu, const std::vector<VerseKey>& verses) {
  QMenu* highlight = menu.addMenu(QStringLiteral("&Highlight"));
  highlight->setObjectName(QStringLiteral("mnuContextHighlight"));
  // With no verses right-clicked, the submenu is still listed but disabled.
  highlight->setEnabled(!verses.empty());
  AddHighlightItems(*highlight, &verses);
}

void NotesCommands::AddHighlightItems(QMenu& menu, const std::vector<VerseKey>* verses) {
  const bool inMenuBar = verses == nullptr;
  // A copy, so each context item's handler keeps its verses after the caller's vector is gone. The
  // menu-bar form copies an empty vector it never uses.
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
  // Clear comes last, after a separator, as colour 0 with key Ctrl+Shift+0.
  add(0, QStringLiteral("&0 Clear Highlight"));
}

void NotesCommands::Highlight(int colour) { Highlight(ChosenVerses(state_.Passage(), passage_), colour); }

void NotesCommands::Highlight(const std::vector<VerseKey>& verses, int colour) {
  // This covers both a menu-bar command with nothing at the caret or selected and a disabled-menu
  // case reached by its key.
  if (verses.empty()) {
    services_.ShowMessage(&window_, NothingChosenMessage());
    return;
  }
  // The change is tagged kHighlights, which is one of the kinds the marks painter repaints for.
  state_.Notes().Apply(UserNotes::kHighlights, [&](NotesStore& store) { store.SetHighlight(verses, colour); });
}

void NotesCommands::ExportNotes() {
  // Without an available store, both commands return without a message.
  if (!state_.Notes().Available()) return;
  const NotesStore& store = *state_.Notes().Store();
  const QString file = CompletedSaveName(
      services_, &window_,
      services_.AskFileToSave(&window_, QStringLiteral("Export Notes"), SuggestedExportName(), kNotesFilter),
      QStringLiteral("jsonl"));
  // An empty name ends the command with nothing written.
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
  // The import runs inside Apply tagged kEverything, and its summary is shown only when Apply
  // returns true.
  const bool imported = state_.Notes().Apply(UserNotes::kEverything, [&](NotesStore& store) {
    report = ImportNotesFromFile(store, PathFromQString(file));
  });
  if (imported) services_.ShowMessage(&window_, QString::fromStdString(report.Summary()));
}

}  // namespace vl
