#pragma once

#include <QRect>
#include <QSize>

class QMainWindow;
class QWidget;

namespace vl {

class UserSettings;

// The smallest client area of the main window at which its layout leaves
// every control whole: the bottom frame wide enough to hold its rightmost
// control inside its border, and the lists tall enough for a few rows
// between their top and the frame. frame and list are the bottom frame and
// the book list, where the window's design put them.
QSize MinimumClientSize(const QWidget& frame, const QWidget& list);

// Whether a kept normal geometry (the client area, as QWidget::geometry())
// may be given back: at least the window's minimum size and within the
// screen that holds its centre.
bool GeometryFits(const QRect& normal, const QSize& minimum);

// The main window as this user left it: its normal place and size, and
// whether it was maximised, kept apart, so that un-maximising after a new
// start gives back the size the user had. A kept geometry that does not
// fit leaves the window at the size it opens with. Also sets the window's
// minimum size (MinimumClientSize of its "Frame1" and "lstBooks").
void RestoreWindowGeometry(QMainWindow& window, const UserSettings& settings);
// The window can grow no larger than the available part of its screen, its
// frame (once the window manager has drawn one) counted.
void KeepWithinScreen(QWidget& window);
void SaveWindowGeometry(const QMainWindow& window, UserSettings& settings);

}  // namespace vl
