#include "ui/windows/registered_panes.h"

#include "ui/panes/bookmarks/bookmarks_pane.h"
#include "ui/panes/commentary/commentary_pane.h"
#include "ui/panes/notes/note_pane.h"
#include "ui/panes/parallel/parallel_pane.h"
#include "ui/panes/wordstudy/word_study_pane.h"

namespace vl {
namespace {

template <typename P>
Pane* Make(PaneContext context, QWidget* parent) {
  return new P(context, parent);
}

}  // namespace

// A new pane adds one entry here.
std::vector<PaneEntry> RegisteredPanes() {
  return {
      {"Bookmarks", QStringLiteral("Boo&kmarks"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B),
       Qt::RightDockWidgetArea, Make<BookmarksPane>},
      {"Note", QStringLiteral("No&te"), QKeySequence(), Qt::RightDockWidgetArea, Make<NotePane>},
      {"Parallel", QStringLiteral("Para&llel Bibles\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
       Qt::RightDockWidgetArea, Make<ParallelPane>},
      {"WordStudy", QStringLiteral("&Word Study"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W),
       Qt::RightDockWidgetArea, Make<WordStudyPane>, "paneWordStudy"},
      {"Commentary", QStringLiteral("Co&mmentary"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
       Qt::RightDockWidgetArea, Make<CommentaryPane>},
  };
}

}  // namespace vl
