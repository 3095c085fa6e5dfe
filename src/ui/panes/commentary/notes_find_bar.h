#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

namespace vl {

// A find box under a text: typing finds the words from where the last
// match began, Enter the next match and Shift+Enter the one before, both
// going round at the ends; Esc goes back to the text. A find that matches
// nothing says so beside the box.
class NotesFindBar : public QWidget {
  Q_OBJECT

 public:
  NotesFindBar(QTextEdit& text, QWidget* parent);

  QLineEdit* Box() const { return box_; }
  // Into the box, its words selected to be typed over.
  void Start();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Direction { Forward, Backward };
  // From the caret, or from the start of the match shown when the words
  // grow as they are typed.
  void Find(Direction direction, bool fromMatchStart);

  QTextEdit& text_;
  QLineEdit* box_;
  QLabel* found_;
};

}  // namespace vl
