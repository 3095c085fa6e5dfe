#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "core/canon/verse_key.h"

class QLabel;
class QPlainTextEdit;

namespace vl {
class UserNotes;
}

namespace vl {

// The Note pane's content: the note on one verse (or on the narrowest range
// holding it), as plain text. What is typed is saved kSaveDelayMs after the
// last key, and at most kLongestWaitMs after it was typed however fast the
// typing goes; also before another verse is shown, and when the editor goes
// away, so that closing the window mid-sentence loses nothing. Tab and
// Shift+Tab move the focus on, as everywhere else (Ctrl+Tab types a tab);
// a note left with nothing but blanks is deleted.
class NoteEditor : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSaveDelayMs = 500;
  static constexpr int kLongestWaitMs = 1000;
  static_assert(kSaveDelayMs <= kLongestWaitMs);

  explicit NoteEditor(UserNotes& notes, QWidget* parent = nullptr);
  ~NoteEditor() override;

  // Saves what waits, then shows the verse's note, or an empty page that
  // becomes a note on the verse alone once something is typed.
  void ShowVerse(const VerseKey& verse);
  // Saves what waits, then shows no note and takes no typing: the caret is
  // on no verse.
  void ShowNoVerse();
  // The verses the page is about; nullopt while no verse is shown.
  std::optional<VerseRange> Range() const { return range_; }
  // The text on the page, as typed.
  QString Text() const;
  // Saves now what waits to be saved. A save the store refuses is told by
  // the notes' failed(); the text stays and is saved again after the next key.
  void SaveNow();
  // Typed text the store has not taken yet.
  bool HasUnsaved() const { return unsaved_; }
  // The reader lets what could not be saved go: it is not tried again.
  void LetGo() { unsaved_ = false; }

 Q_SIGNALS:
  void noteSaved(const vl::VerseRange& range);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Hidden with its pane or its window: what was typed is saved then.
  void hideEvent(QHideEvent* event) override;

 private:
  UserNotes& notes_;
  QLabel* reference_;
  QPlainTextEdit* text_;
  QTimer saveTimer_;     // from the last key
  QTimer longestWait_;   // from the first key not yet saved
  std::optional<VerseRange> range_;
  bool unsaved_ = false;
  bool loading_ = false;
};

}  // namespace vl
