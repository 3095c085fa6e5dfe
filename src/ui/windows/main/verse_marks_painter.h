#pragma once

#include <QObject>

namespace vl {

class PassageView;
class ReaderState;

// Draws the reader's highlights, bookmarks and notes over the passage view
// as layers of marks, whatever Bible is shown: again after every passage
// and every change to them. The view's text is never touched.
class VerseMarksPainter : public QObject {
  Q_OBJECT

 public:
  VerseMarksPainter(ReaderState& state, PassageView& view);

  void Repaint();

 private:
  ReaderState& state_;
  PassageView& view_;
};

}  // namespace vl
