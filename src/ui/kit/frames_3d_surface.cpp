/*
 * Gives each container one FrameSurface child that keeps the frame lines drawn on it and paints
 * them again, and points the widget-level frame routines at that surface. Of finds the surface
 * among the container's direct children by its object name, or makes and shows one. The control
 * routines measure the control in twips within its parent and draw on the parent's surface, or the
 * window's for EtchedFrame. LinesChanged only schedules a repaint, and paintEvent turns each
 * line's twips into pixels.
 */
#include "ui/kit/frames_3d_surface.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

#include "ui/kit/controls.h"

namespace vl {
namespace {

// Set by the constructor and searched for by Of, so repeated calls of Of return the same surface.
const char* const kSurfaceName = "frameSurface";

// Each coordinate is rounded to whole twips before conversion: (14.6, 0.4) becomes (15, 0).
QPoint ToPixels(TwipPoint p) {
  return QPoint(TwipsToPixels(static_cast<int>(std::lround(p.x))), TwipsToPixels(static_cast<int>(std::lround(p.y))));
}

}  // namespace

FrameSurface::FrameSurface(QWidget* container) : QWidget(container) {
  setObjectName(QLatin1String(kSurfaceName));
  // Clicks pass through to the controls, no background is filled so the container shows through,
  // lower() puts the surface beneath its sibling controls, and the filter tracks the container's
  // resizes.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(container->rect());
  lower();
  container->installEventFilter(this);
}

FrameSurface& FrameSurface::Of(QWidget* container) {
  // Direct children only, so a surface belonging to a nested container is never taken for this
  // one's.
  auto* surface = container->findChild<FrameSurface*>(QLatin1String(kSurfaceName), Qt::FindDirectChildrenOnly);
  if (!surface) {
    surface = new FrameSurface(container);
    // A child made after its parent is already shown stays hidden until shown.
    surface->show();
  }
  return *surface;
}

void FrameSurface::LinesChanged() { update(); }

void FrameSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A line marked back is drawn in the container's own background colour, which erases it; any
  // other is drawn in grey level g on all three channels.
  const QColor back = parentWidget()->palette().color(parentWidget()->backgroundRole());
  for (const FrameLine& line : Lines()) {
    const int g = line.colour.grey;
    painter.setPen(QPen(line.colour.back ? back : QColor(g, g, g), 1));
    painter.drawLine(ToPixels(line.from), ToPixels(line.to));
  }
}

// Keeps covering the container when it changes size.
bool FrameSurface::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  // The event is not consumed, so the container still handles its own resize.
  return QWidget::eventFilter(watched, event);
}

ControlBox ControlBoxOf(const QWidget* control) {
  // The geometry is in the parent's coordinates, in pixels.
  const QRect r = control->geometry();
  return ControlBox{static_cast<float>(PixelsToTwips(r.x())), static_cast<float>(PixelsToTwips(r.y())),
                    static_cast<float>(PixelsToTwips(r.width())), static_cast<float>(PixelsToTwips(r.height()))};
}

void SunkenFrame(QWidget* control) { SunkenFrame(ControlBoxOf(control), FrameSurface::Of(control->parentWidget())); }
void RaisedFrame(QWidget* control) { RaisedFrame(ControlBoxOf(control), FrameSurface::Of(control->parentWidget())); }
void EraseFrame(QWidget* control) { EraseFrame(ControlBoxOf(control), FrameSurface::Of(control->parentWidget())); }
void RaisedBevel(QWidget* control) { RaisedBevel(ControlBoxOf(control), FrameSurface::Of(control->parentWidget())); }
void SunkenBevel(QWidget* control) { SunkenBevel(ControlBoxOf(control), FrameSurface::Of(control->parentWidget())); }
void EtchedFrame(QWidget* control) { EtchedFrame(ControlBoxOf(control), FrameSurface::Of(control->window())); }

void EtchedLine(QWidget* form, float x1, float y1, float x2, float y2, bool erase) {
  EtchedLine(FrameSurface::Of(form), x1, y1, x2, y2, erase);
}

}  // namespace vl
