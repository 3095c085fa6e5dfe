/*
 * Sets the point size of one text view's font, clamped by ValidZoom and moved by StepZoom.
 * Ctrl+wheel over the viewport steps the size through this filter instead of the view's own zoom.
 * PointsChanged fires only when the size actually changes.
 */
#include "ui/kit/passage_zoom.h"

#include <QPlainTextEdit>
#include <QWheelEvent>

#include "core/reading/zoom_steps.h"

namespace vl {
namespace {

constexpr int kWheelStep = 120;  // one notch of a mouse wheel

}  // namespace

// points_ starts at -1 so that the first SetPoints differs and applies the font.
PassageZoom::PassageZoom(QPlainTextEdit& view, double points) : QObject(&view), view_(view), points_(-1) {
  view.viewport()->installEventFilter(this);
  SetPoints(points);
}

void PassageZoom::SetPoints(double points) {
  points = ValidZoom(points);
  if (points == points_) return;
  points_ = points;
  QFont font = view_.font();
  font.setPointSizeF(points_);
  view_.setFont(font);
  Q_EMIT PointsChanged(points_);
}

void PassageZoom::ZoomIn() { SetPoints(StepZoom(points_, +1)); }
void PassageZoom::ZoomOut() { SetPoints(StepZoom(points_, -1)); }
void PassageZoom::Reset() { SetPoints(kDefaultPassagePoints); }

bool PassageZoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
  auto* wheel = static_cast<QWheelEvent*>(event);
  // Without Ctrl the wheel event goes on and scrolls the view.
  if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
  // The view would zoom by itself, without limits; the steps decide here.
  wheelRest_ += wheel->angleDelta().y();
  while (wheelRest_ >= kWheelStep) {
    wheelRest_ -= kWheelStep;
    ZoomIn();
  }
  while (wheelRest_ <= -kWheelStep) {
    wheelRest_ += kWheelStep;
    ZoomOut();
  }
  return true;
}

}  // namespace vl
