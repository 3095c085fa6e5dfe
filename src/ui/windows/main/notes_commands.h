#pragma once

#include <QObject>
#include <vector>

#include "core/canon/verse_key.h"

class QAction;
class QMainWindow;
class QMenu;

namespace vl {

class AppServices;
class PassageSurface;
class ReaderState;

// The commands on the reader's own marks: highlights on the verses at the
// caret or of the selection (Edit menu, their keys and the view's context
// menu), and the notes file's export and import (File menu).
class NotesCommands : public QObject {
  Q_OBJECT

 public:
  NotesCommands(QMainWindow& window, AppServices& services, ReaderState& state, const PassageSurface& passage);

  void AddFileItems(QMenu& file);
  // The Highlight submenu's item, before which the panes' commands go.
  QAction* AddEditItems(QMenu& edit);
  // The same commands for the verses the user right-clicked.
  void AddContextItems(QMenu& menu, const std::vector<VerseKey>& verses);

  // 1 to 5 colours the verses; 0 clears them.
  void Highlight(int colour);
  void ExportNotes();
  void ImportNotes();

 private:
  void Highlight(const std::vector<VerseKey>& verses, int colour);
  void AddHighlightItems(QMenu& menu, const std::vector<VerseKey>* verses);

  QMainWindow& window_;
  AppServices& services_;
  ReaderState& state_;
  const PassageSurface& passage_;
  QString lastFailure_;  // the last failure told, not told again
};

}  // namespace vl
