#pragma once

class QWidget;

// Window and wait routines on the toolkit.
namespace vl {

// Lets the window manager move the window with the mouse, as a press on its
// caption would; call it from a mouse-press handler. The move itself is the
// window manager's and goes on after this returns.
void DragWindow(QWidget* window);

// Makes the window topmost (or an ordinary window again), keeping its position
// and size, and activates it.
void KeepOnTop(QWidget* window, bool onTop = true);

// Waits on a clock of seconds since midnight, letting pending window events
// run meanwhile (so other handlers can run inside the caller). A wait that
// crosses midnight counts on from 86400; 0 or less returns at once.
void WaitSeconds(double seconds);

}  // namespace vl
