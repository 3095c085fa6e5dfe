/*
 * Draws frame looks as straight lines recorded on a LineSurface: each public function picks
 * colours and hands the control's box to one geometry, ThinFrame, Bevel or the etched pair. Lines
 * are kept in drawing order, so erasing draws the same lines again in the back colour over the old
 * ones.
 */
#include "core/frames/frames_3d.h"

namespace vl {
namespace {

constexpr FrameColour kWhite = FrameColour::Grey(255);
constexpr FrameColour kBlack = FrameColour::Grey(0);
constexpr FrameColour kShadow = FrameColour::Grey(127);
constexpr FrameColour kLight = FrameColour::Grey(191);
constexpr FrameColour kGroove = FrameColour::Grey(128);

// The top and left lines in one colour, the bottom and right in another.
void ThinFrame(const ControlBox& c, LineSurface& s, FrameColour topLeft, FrameColour bottomRight) {
  // Top and left lines lie 10 twips outside the box, bottom and right ones on its edge; box (100,
  // 200, 300, 150) puts the top line at y 190 from x 400 to 70. The chained lines start where the
  // left line ended, (left - 10, bottom), so the order of calls matters.
  const float right = c.left + c.width, bottom = c.top + c.height;
  s.Line({right, c.top - 10}, {c.left - 30, c.top - 10}, topLeft);
  s.Line({c.left - 10, c.top}, {c.left - 10, bottom}, topLeft);
  s.LineFromCurrent({right, bottom}, bottomRight);
  s.LineFromCurrent({right, c.top - 30}, bottomRight);
}

void Bevel(const ControlBox& c, LineSurface& s, FrameColour outerTopLeft, FrameColour innerTopLeft,
           FrameColour innerBottomRight, FrameColour outerBottomRight) {
  const float right = c.left + c.width, bottom = c.top + c.height;
  // Outer lines run 30 twips out on top and left and 20 beyond on bottom and right; inner ones run
  // 10 out on top and left and on the bottom and right edges.
  s.Line({c.left - 30, c.top - 30}, {right + 30, c.top - 30}, outerTopLeft);
  s.Line({c.left - 30, c.top - 30}, {c.left - 30, bottom + 30}, outerTopLeft);
  s.Line({c.left - 10, c.top - 10}, {right + 10, c.top - 10}, innerTopLeft);
  s.Line({c.left - 10, c.top}, {c.left - 10, bottom + 10}, innerTopLeft);
  s.Line({c.left - 10, bottom}, {right, bottom}, innerBottomRight);
  s.LineFromCurrent({right, c.top - 30}, innerBottomRight);
  s.Line({c.left - 30, bottom + 20}, {right + 20, bottom + 20}, outerBottomRight);
  s.LineFromCurrent({right + 20, c.top - 40}, outerBottomRight);
}

}  // namespace

void LineSurface::Line(TwipPoint from, TwipPoint to, FrameColour colour) {
  lines_.push_back({from, to, colour});
  current_ = to;
  // Subclasses hear of each new line only after current_ has moved, so LinesChanged sees both the
  // line and the new position.
  LinesChanged();
}

void LineSurface::LineFromCurrent(TwipPoint to, FrameColour colour) { Line(current_, to, colour); }

void SunkenFrame(const ControlBox& control, LineSurface& container) {
  ThinFrame(control, container, kShadow, kWhite);
}

void RaisedFrame(const ControlBox& control, LineSurface& container) {
  ThinFrame(control, container, kWhite, kShadow);
}

void EraseFrame(const ControlBox& control, LineSurface& container) {
  ThinFrame(control, container, FrameColour::Back(), FrameColour::Back());
}

void RaisedBevel(const ControlBox& control, LineSurface& container) {
  Bevel(control, container, kWhite, kLight, kShadow, kBlack);
}

void SunkenBevel(const ControlBox& control, LineSurface& container) {
  Bevel(control, container, kShadow, kBlack, kLight, kWhite);
}

void EtchedLine(LineSurface& form, float x1, float y1, float x2, float y2, bool erase) {
  form.Line({x1, y1}, {x2, y2}, erase ? FrameColour::Back() : kGroove);
  form.Line({x1 + 8, y1 + 8}, {x2 + 8, y2 + 8}, erase ? FrameColour::Back() : kWhite);
}

void EtchedFrame(const ControlBox& c, LineSurface& form) {
  const float right = c.left + c.width, bottom = c.top + c.height;
  // The same four lines as ThinFrame, but each starts afresh with Line, drawing its grey groove
  // and then its white twin.
  EtchedLine(form, right, c.top - 10, c.left - 30, c.top - 10);
  EtchedLine(form, c.left - 10, c.top, c.left - 10, bottom);
  EtchedLine(form, c.left - 10, bottom, right, bottom);
  EtchedLine(form, right, bottom, right, c.top - 30);
}

}  // namespace vl
