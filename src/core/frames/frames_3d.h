#pragma once

#include <vector>

// Raised, sunken and etched looks for a control, made of straight lines
// drawn on its container just outside the control's rectangle. Coordinates
// are twips of the container.
namespace vl {

struct TwipPoint {
  float x = 0;
  float y = 0;
  friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

// A grey level (255 white, 0 black) or the surface's back colour, which is
// read when the surface paints, so an erasing line always matches it.
struct FrameColour {
  bool back = false;
  int grey = 0;
  static constexpr FrameColour Grey(int level) { return FrameColour{false, level}; }
  static constexpr FrameColour Back() { return FrameColour{true, 0}; }
  friend bool operator==(const FrameColour&, const FrameColour&) = default;
};

struct FrameLine {
  TwipPoint from;
  TwipPoint to;
  FrameColour colour;
  friend bool operator==(const FrameLine&, const FrameLine&) = default;
};

// Left, top, width and height of a control in its container.
struct ControlBox {
  float left = 0, top = 0, width = 0, height = 0;
};

// Something lines are drawn on. It keeps every line in drawing order (a later
// line covers an earlier one) and a current position: the end of the last
// line, where a line without a start of its own begins.
class LineSurface {
 public:
  virtual ~LineSurface() = default;

  void Line(TwipPoint from, TwipPoint to, FrameColour colour);
  void LineFromCurrent(TwipPoint to, FrameColour colour);

  TwipPoint CurrentPosition() const { return current_; }
  const std::vector<FrameLine>& Lines() const { return lines_; }

 protected:
  virtual void LinesChanged() {}

 private:
  std::vector<FrameLine> lines_;
  TwipPoint current_;
};

// Thin frames of four lines: sunken shades top and left, raised the bottom
// and right; erase repaints the same lines in the back colour.
void SunkenFrame(const ControlBox& control, LineSurface& container);
void RaisedFrame(const ControlBox& control, LineSurface& container);
void EraseFrame(const ControlBox& control, LineSurface& container);

// Double frames of eight lines.
void RaisedBevel(const ControlBox& control, LineSurface& container);
void SunkenBevel(const ControlBox& control, LineSurface& container);

// A groove: grey 128, then white 8 twips right of and below it.
void EtchedLine(LineSurface& form, float x1, float y1, float x2, float y2, bool erase = false);
void EtchedFrame(const ControlBox& control, LineSurface& form);

}  // namespace vl
