/*
 * Tests the routines that draw three-dimensional frames onto a LineSurface, which records each
 * line with its colour and keeps a pen where the last line ended. Each parameter case runs one
 * routine on a surface that already holds a line. It then checks that the lines added after it
 * match the case's list in order, and that the pen rests at the end of the last of them. Expected
 * lines come from ThinFrame and Bevel, given different colour sets for each routine. A last test
 * shows that LineFromCurrent starts from the pen, which begins at (0,0).
 */
#include "core/frames/frames_3d.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vl {

// Lives in vl beside FrameLine so that gtest finds it by argument-dependent lookup when it prints
// a failing line; it shows both ends and either the background colour or the grey level.
void PrintTo(const FrameLine& l, std::ostream* os) {
  *os << "(" << l.from.x << "," << l.from.y << ")-(" << l.to.x << "," << l.to.y << ") "
      << (l.colour.back ? std::string("back") : "grey " + std::to_string(l.colour.grey));
}

namespace {

// Grey levels the routines are expected to use; Back() stands for the background colour and is
// printed as "back", not as a grey.
constexpr FrameColour kWhite = FrameColour::Grey(255), kBlack = FrameColour::Grey(0), kShadow = FrameColour::Grey(127),
                      kLight = FrameColour::Grey(191), kBack = FrameColour::Back();

// The names dictionary's status label.
constexpr ControlBox kStatusLabel{30, 2190, 4125, 255};
// The bevel lines in Bevel sit 30 and 10 outside this box: 70 = 100 − 30 and 430 = 100 + 300 + 30.
constexpr ControlBox kBox{100, 200, 300, 50};

// routine has the common signature of the frame routines, so EtchedLine is wrapped to fit it (see
// Etched100).
struct FrameCase {
  const char* name;
  void (*routine)(const ControlBox&, LineSurface&);
  ControlBox box;
  std::vector<FrameLine> lines;
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FrameTest : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameTest, DrawsItsLinesInOrder) {
  const FrameCase& c = GetParam();
  LineSurface surface;
  // This line must stay first and unchanged, which shows that a routine only appends to the
  // surface.
  surface.Line({1, 2}, {3, 4}, kBlack);  // earlier drawing stays beneath
  c.routine(c.box, surface);
  ASSERT_EQ(surface.Lines().size(), c.lines.size() + 1);
  EXPECT_EQ(std::vector<FrameLine>(surface.Lines().begin() + 1, surface.Lines().end()), c.lines);
  // back() needs a non-empty list, so every case must expect at least one line.
  EXPECT_EQ(surface.CurrentPosition(), c.lines.back().to);
}

// The thin frame's last two lines start where the line before them ended.
std::vector<FrameLine> ThinFrame(FrameColour topLeft, FrameColour bottomRight) {
  // Traced for kStatusLabel {30, 2190, 4125, 255}: the top runs at 2190 − 10 = 2180 leftward from
  // 30 + 4125 = 4155 to 30 − 30 = 0. The bottom lies at 2190 + 255 = 2445, and the right side
  // climbs to 2190 − 30 = 2160.
  return {{{4155, 2180}, {0, 2180}, topLeft},
          {{20, 2190}, {20, 2445}, topLeft},
          {{20, 2445}, {4155, 2445}, bottomRight},
          {{4155, 2445}, {4155, 2160}, bottomRight}};
}

// The outer top-left pair comes first, then the inner pairs, then the outer bottom-right pair;
// each routine picks the four colours.
std::vector<FrameLine> Bevel(FrameColour outerTopLeft, FrameColour innerTopLeft, FrameColour innerBottomRight,
                             FrameColour outerBottomRight) {
  return {{{70, 170}, {430, 170}, outerTopLeft},     {{70, 170}, {70, 280}, outerTopLeft},
          {{90, 190}, {410, 190}, innerTopLeft},     {{90, 200}, {90, 260}, innerTopLeft},
          {{90, 250}, {400, 250}, innerBottomRight}, {{400, 250}, {400, 170}, innerBottomRight},
          {{70, 270}, {420, 270}, outerBottomRight}, {{420, 270}, {420, 160}, outerBottomRight}};
}

// Both wrappers ignore the box; the second passes true to draw the same two lines in the
// background colour.
void Etched100(const ControlBox&, LineSurface& s) { EtchedLine(s, 100, 100, 500, 100); }
void ErasedEtched100(const ControlBox&, LineSurface& s) { EtchedLine(s, 100, 100, 500, 100, true); }

// The cases show that a zero left or top gives negative coordinates with no clamping. EtchedLine
// draws grey 128 and then a white copy 8 down and 8 right. EtchedFrame interleaves each thin-frame
// line with such a white copy.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameTest,
    testing::Values(
        FrameCase{"SunkenFrameRoundStatusLabel", SunkenFrame, kStatusLabel, ThinFrame(kShadow, kWhite)},
        FrameCase{"RaisedFrameExchangesTheColours", RaisedFrame, kStatusLabel, ThinFrame(kWhite, kShadow)},
        FrameCase{"EraseFrameInBackColour", EraseFrame, kStatusLabel, ThinFrame(kBack, kBack)},
        FrameCase{"RaisedBevel", RaisedBevel, kBox, Bevel(kWhite, kLight, kShadow, kBlack)},
        FrameCase{"SunkenBevel", SunkenBevel, kBox, Bevel(kShadow, kBlack, kLight, kWhite)},
        FrameCase{"LeftAndTopZeroGoNegative", SunkenFrame, ControlBox{0, 0, 60, 30},
                  {{{60, -10}, {-30, -10}, kShadow},
                   {{-10, 0}, {-10, 30}, kShadow},
                   {{-10, 30}, {60, 30}, kWhite},
                   {{60, 30}, {60, -30}, kWhite}}},
        FrameCase{"EtchedLineWhiteEightOn", Etched100, kBox,
                  {{{100, 100}, {500, 100}, FrameColour::Grey(128)}, {{108, 108}, {508, 108}, kWhite}}},
        FrameCase{"EtchedLineErased", ErasedEtched100, kBox,
                  {{{100, 100}, {500, 100}, kBack}, {{108, 108}, {508, 108}, kBack}}},
        FrameCase{"EtchedFrameFourGrooves", EtchedFrame, kStatusLabel,
                  {{{4155, 2180}, {0, 2180}, FrameColour::Grey(128)},
                   {{4163, 2188}, {8, 2188}, kWhite},
                   {{20, 2190}, {20, 2445}, FrameColour::Grey(128)},
                   {{28, 2198}, {28, 2453}, kWhite},
                   {{20, 2445}, {4155, 2445}, FrameColour::Grey(128)},
                   {{28, 2453}, {4163, 2453}, kWhite},
                   {{4155, 2445}, {4155, 2160}, FrameColour::Grey(128)},
                   {{4163, 2453}, {4163, 2168}, kWhite}}}),
    [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// Lines with no start of their own begin wherever the surface's pen was left.
TEST(LineSurfaceTest, LineFromCurrentStartsAtTheEndOfTheLastLine) {
  // On a fresh surface the pen is at (0,0); Line then moves it to (30,40), where the next
  // LineFromCurrent begins.
  LineSurface surface;
  surface.LineFromCurrent({5, 6}, kWhite);
  surface.Line({10, 20}, {30, 40}, kShadow);
  surface.LineFromCurrent({50, 60}, kBlack);
  const std::vector<FrameLine> expected{
      {{0, 0}, {5, 6}, kWhite}, {{10, 20}, {30, 40}, kShadow}, {{30, 40}, {50, 60}, kBlack}};
  EXPECT_EQ(surface.Lines(), expected);
}

}  // namespace
}  // namespace vl
