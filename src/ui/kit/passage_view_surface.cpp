/*
 * Adapts a PassageView to the PassageSurface interface that panes use, reading text, caret,
 * selection and hit offsets through the view, whose own mapping counts offsets in the bytes of
 * Text(). The constructor forwards the view's caret moves and vertical scrolling as the surface's
 * caretMoved and sightChanged signals. It also filters the view's events, so font changes come out
 * as fontChanged. Mouse moves over the viewport are reported as offsets only while
 * ReportMouseMoves has had more calls with true than with false.
 */
#include "ui/kit/passage_view_surface.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "ui/kit/passage_view.h"

namespace vl {

PassageViewSurface::PassageViewSurface(PassageView& view) : PassageSurface(&view), view_(view) {
  connect(&view, &QPlainTextEdit::cursorPositionChanged, this, &PassageSurface::caretMoved);
  connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, &PassageSurface::sightChanged);
  view.installEventFilter(this);
}

const std::string& PassageViewSurface::Text() const { return view_.Text(); }

QString PassageViewSurface::ToDisplay(std::string_view text) const { return view_.ToDisplay(text); }

QFont PassageViewSurface::Font() const { return view_.font(); }

// A negative start from the view is clamped to 0 before the unsigned cast, so it cannot wrap to a
// huge offset.
std::size_t PassageViewSurface::Caret() const { return static_cast<std::size_t>(std::max(view_.SelStart(), 0)); }

void PassageViewSurface::SetCaret(std::size_t offset) { view_.SetSelStart(static_cast<std::int64_t>(offset)); }

PassageSurface::Selected PassageViewSurface::Selection() const {
  const std::size_t from = Caret();
  // The selection runs from the caret over SelLength bytes, the length clamped at 0 like the
  // start; e.g. a start of 10 and a length of 5 give {10, 15}.
  return {from, from + static_cast<std::size_t>(std::max(view_.SelLength(), 0))};
}

std::size_t PassageViewSurface::OffsetAt(const QPoint& viewportPoint) const {
  return static_cast<std::size_t>(std::max(view_.OffsetAt(viewportPoint), 0));
}

PassageSurface::Sight PassageViewSurface::InSight() const {
  // The sight runs from the character at the viewport's top-left corner to the one at the left end
  // of its last pixel row.
  return {OffsetAt(QPoint(0, 0)), OffsetAt(QPoint(0, view_.viewport()->height() - 1))};
}

// The view scrolls by lines of its document; a paragraph's first line is
// where the offset's line starts.
void PassageViewSurface::ScrollToTop(std::size_t offset) {
  // findBlock takes the widget's position, not the byte offset, because a CR LF counts two in
  // Text() but one in the document.
  const QTextBlock block =
      view_.document()->findBlock(static_cast<int>(view_.WidgetPosition(static_cast<std::int64_t>(offset))));
  // Nothing scrolls when no block holds that position.
  if (!block.isValid()) return;
  view_.verticalScrollBar()->setValue(block.firstLineNumber());
}

void PassageViewSurface::ReportMouseMoves(bool report) {
  QWidget* viewport = view_.viewport();
  if (report) {
    // Calls nest as a count: only the first true saves the viewport's tracking, turns it on and
    // starts filtering, so the tracking the viewport had before is remembered once.
    if (mouseListeners_++ > 0) return;
    mouseTrackingBefore_ = viewport->hasMouseTracking();
    viewport->setMouseTracking(true);
    viewport->installEventFilter(this);
  } else {
    // A false with no listener left is ignored; only the call that brings the count to zero stops
    // filtering and puts the saved tracking back.
    if (mouseListeners_ == 0 || --mouseListeners_ > 0) return;
    viewport->removeEventFilter(this);
    viewport->setMouseTracking(mouseTrackingBefore_);
  }
}

void PassageViewSurface::SetMarkLayer(int layer, std::vector<TextSpan> spans, const QColor& colour, MarkStyle style) {
  view_.SetMarkLayer(layer, std::move(spans), colour, style);
}

bool PassageViewSurface::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &view_ && event->type() == QEvent::FontChange) Q_EMIT fontChanged();
  // The type is asked first: while the view is taken apart its viewport
  // still sends events, and the view is no longer whole enough to ask.
  if (event->type() == QEvent::MouseMove && watched == view_.viewport()) {
    Q_EMIT mouseMoved(OffsetAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
  }
  // The base filter's answer is returned, so these events still reach the view.
  return PassageSurface::eventFilter(watched, event);
}

}  // namespace vl
