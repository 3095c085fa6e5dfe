#pragma once

#include <QObject>
#include <cstddef>
#include <vector>

#include "core/canon/verse_key.h"

class QMainWindow;
class QMenu;

namespace vl {

class AppServices;
class PassageView;
class ReaderState;

// The commands on the reader's own marks: a bookmark and highlights on the
// verses at the caret or of the selection (Edit menu, their keys and the
// view's context menu), and the notes file's export and import (File menu).
class NotesCommands : public QObject {
  Q_OBJECT

 public:
  NotesCommands(QMainWindow& window, AppServices& services, ReaderState& state, PassageView& view);

  void AddFileItems(QMenu& file);
  void AddEditItems(QMenu& edit);
  // The same commands for the verses at a place the user right-clicked.
  void AddContextItems(QMenu& menu, std::size_t offset);

  void ToggleBookmark();
  // 1 to 5 colours the verses; 0 clears them.
  void Highlight(int colour);
  void ExportNotes();
  void ImportNotes();

 private:
  // The verses of the selection, or the verse at the caret.
  std::vector<VerseKey> SelectedVerses() const;
  void ToggleBookmark(const std::vector<VerseKey>& verses);
  void Highlight(const std::vector<VerseKey>& verses, int colour);
  void AddHighlightItems(QMenu& menu, const std::vector<VerseKey>* verses);
  void NothingToMark();

  QMainWindow& window_;
  AppServices& services_;
  ReaderState& state_;
  PassageView& view_;
  QString lastFailure_;  // the last failure told, not told again
};

}  // namespace vl
