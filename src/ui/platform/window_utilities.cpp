/*
 * Wraps window-handle calls for moving a window and setting its topmost state. Also provides a
 * busy wait that polls the time of day and pumps events until the span has passed.
 */
#include "ui/platform/window_utilities.h"

#include <QCoreApplication>
#include <QTime>
#include <QWidget>
#include <QWindow>

namespace vl {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;

double SecondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

}  // namespace

void DragWindow(QWidget* window) {
  if (!window) return;
  if (QWindow* handle = window->window()->windowHandle()) handle->startSystemMove();
}

void KeepOnTop(QWidget* window, bool onTop) {
  if (!window) return;
  QWidget* top = window->window();
  const QRect geometry = top->geometry();
  const bool wasVisible = top->isVisible();
  // Changing a window flag hides the window; show it again where it stood.
  top->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  top->setGeometry(geometry);
  if (wasVisible) top->show();
  top->raise();
  top->activateWindow();
}

void WaitSeconds(double seconds) {
  // The negated test also returns at once for NaN.
  if (!(seconds > 0)) return;
  const double start = SecondsSinceMidnight();
  for (;;) {
    double elapsed = SecondsSinceMidnight() - start;
    // A negative difference means midnight has passed. A start at 86399.5 and a reading of 0.5
    // give -86399, and adding 86400 makes 1 second.
    if (elapsed < 0) elapsed += kSecondsPerDay;
    if (elapsed >= seconds) return;
    QCoreApplication::processEvents();
  }
}

}  // namespace vl
