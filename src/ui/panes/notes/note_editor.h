#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "core/canon/verse_key.h"
#include "core/notes/notes_store.h"

class QLabel;
class QPlainTextEdit;

namespace vl {

// The Note pane's content: the note on one verse (or on the narrowest range
// holding it), as plain text. What is typed is saved at most kSaveDelayMs
// after the last key, before another verse is shown, and when the editor
// goes away, so that closing the window mid-sentence loses nothing.
class NoteEditor : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSaveDelayMs = 500;
  // A note is saved at most a second after the last key.
  static_assert(kSaveDelayMs <= 1000);

  explicit NoteEditor(NotesStore& store, QWidget* parent = nullptr);
  ~NoteEditor() override;

  // Saves what waits, then shows the verse's note, or an empty page that
  // becomes a note on the verse alone once something is typed.
  void ShowVerse(const VerseKey& verse);
  // The verses the page is about; nullopt before the first ShowVerse.
  std::optional<VerseRange> Range() const { return range_; }
  // Saves now what waits to be saved.
  void SaveNow();

 Q_SIGNALS:
  void noteSaved(const vl::VerseRange& range);
  // A save the store refused, in words for a message box; the text stays in
  // the editor and is saved again after the next key.
  void storeFailed(const QString& message);

 private:
  NotesStore& store_;
  QLabel* reference_;
  QPlainTextEdit* text_;
  QTimer saveTimer_;
  std::optional<VerseRange> range_;
  bool unsaved_ = false;
  bool loading_ = false;
};

}  // namespace vl
