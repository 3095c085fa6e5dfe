#pragma once

#include <QWidget>

#include "core/frames/frames_3d.h"

// The frame routines for widgets. A window keeps no image of what is drawn
// on it, so each container gets one FrameSurface: a child that covers it,
// lies beneath its controls, lets the mouse through, keeps the lines drawn
// on the container and paints them again at every repaint.
namespace vl {

class FrameSurface : public QWidget, public LineSurface {
 public:
  explicit FrameSurface(QWidget* container);

  // The container's surface, made on first use.
  static FrameSurface& Of(QWidget* container);

 protected:
  void LinesChanged() override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// A widget's position in its parent, in twips.
ControlBox ControlBoxOf(const QWidget* control);

// These draw on the control's parent, EtchedFrame on the window that holds it.
void SunkenFrame(QWidget* control);
void RaisedFrame(QWidget* control);
void EraseFrame(QWidget* control);
void RaisedBevel(QWidget* control);
void SunkenBevel(QWidget* control);
void EtchedFrame(QWidget* control);
void EtchedLine(QWidget* form, float x1, float y1, float x2, float y2, bool erase = false);

}  // namespace vl
