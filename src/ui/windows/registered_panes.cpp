/*
 * Lists every pane the main window offers, in the order F6 visits them: each entry gives its
 * object name, menu caption, optional shortcut, a function that makes it, help topic and, for Word
 * Study, an earlier name. Adding a pane means adding one entry.
 */
#include "ui/windows/registered_panes.h"

#include "ui/panes/bookmarks/bookmarks_pane.h"
#include "ui/panes/commentary/commentary_pane.h"
#include "ui/panes/notes/note_pane.h"
#include "ui/panes/parallel/parallel_pane.h"
#include "ui/panes/wordstudy/word_study_pane.h"

namespace vl {
namespace {

// Gives every pane class a factory of the same signature, so entries of different types share one
// make field.
template <typename P>
Pane* Make(PaneContext context, QWidget* parent) {
  return new P(context, parent);
}

}  // namespace

// A new pane adds one entry here.
std::vector<PaneEntry> RegisteredPanes() {
  // Note has no shortcut; Word Study's earlierName lets layouts saved under its old dock name
  // still find it.
  return {
      {.objectName = "Bookmarks",
       .menuCaption = QStringLiteral("Boo&kmarks"),
       .shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B),
       .make = Make<BookmarksPane>,
       .helpTopic = "marks"},
      {.objectName = "Note", .menuCaption = QStringLiteral("No&te"), .make = Make<NotePane>, .helpTopic = "marks"},
      // An on/off item: it opens no window, so no ellipsis.
      {.objectName = "Parallel",
       .menuCaption = QStringLiteral("Para&llel Bibles"),
       .shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
       .make = Make<ParallelPane>,
       .helpTopic = "parallel"},
      {.objectName = "WordStudy",
       .menuCaption = QStringLiteral("&Word Study"),
       .shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W),
       .make = Make<WordStudyPane>,
       .earlierName = "paneWordStudy",
       .helpTopic = "wordstudy"},
      {.objectName = "Commentary",
       .menuCaption = QStringLiteral("Co&mmentary"),
       .shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
       .make = Make<CommentaryPane>,
       .helpTopic = "commentary"},
  };
}

}  // namespace vl
