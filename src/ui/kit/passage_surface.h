#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/occurrences.h"

namespace vl {

// How a layer of marks is drawn: a fill under its spans, or an underline
// where a fill would hide another layer's.
enum class MarkStyle { kFill, kUnderline };

// What a pane sees of the passage: the text shown, the caret, what is in
// sight, and layers of marks over it. Every offset counts the text's bytes,
// a line break as two characters, as the reader state's verses do; how the
// widget lays the text out stays behind this.
class PassageSurface : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The Bible's bytes as shown, CR LF line breaks.
  virtual const std::string& Text() const = 0;
  // A piece of the text for the screen, decoded as the text is.
  virtual QString ToDisplay(std::string_view text) const = 0;
  // The font the passage is shown in, with its size.
  virtual QFont Font() const = 0;

  virtual std::size_t Caret() const = 0;
  // The caret there with nothing selected; past the end means the end.
  virtual void SetCaret(std::size_t offset) = 0;
  // What is selected, from its first character to past its last; both are
  // the caret's offset when nothing is.
  struct Selected {
    std::size_t from = 0;
    std::size_t to = 0;
  };
  virtual Selected Selection() const = 0;

  // The offset of the character at a point of the view's viewport.
  virtual std::size_t OffsetAt(const QPoint& viewportPoint) const = 0;
  // The characters at the start of the top line in sight and of the bottom one.
  struct Sight {
    std::size_t top = 0;
    std::size_t bottom = 0;
  };
  virtual Sight InSight() const = 0;
  // Scrolls so that the line holding the offset is the top line in sight.
  virtual void ScrollToTop(std::size_t offset) = 0;

  // mouseMoved is sent while at least one listener asks for it; each call
  // with true is matched by one with false.
  virtual void ReportMouseMoves(bool report) = 0;

  // A layer of marks under the text: spans of Text(), sorted and apart,
  // in one colour; lower layers are drawn first, a new text drops them all.
  virtual void SetMarkLayer(int layer, std::vector<TextSpan> spans, const QColor& colour,
                            MarkStyle style = MarkStyle::kFill) = 0;

 Q_SIGNALS:
  void caretMoved();
  // The view scrolled: other lines are in sight.
  void sightChanged();
  void mouseMoved(std::size_t offset);
  void fontChanged();
};

}  // namespace vl
