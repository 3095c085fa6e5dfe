/*
 * Tests the passage zoom: StepZoom moves a point size one step up or down a fixed scale and stops
 * at the smallest and largest sizes. ValidZoom gives the default size for a stored size that is
 * out of range or NaN.
 */
#include "core/reading/zoom_steps.h"

#include <gtest/gtest.h>

#include <limits>

namespace vl {
namespace {

TEST(ZoomStepsTest, StepsUpAndDownFromTheDefault) {
  EXPECT_EQ(StepZoom(kDefaultPassagePoints, +1), 11);
  EXPECT_EQ(StepZoom(kDefaultPassagePoints, -1), 9);
  // One step up and then one down returns exactly to the default, so the steps on each side of it
  // match.
  EXPECT_EQ(StepZoom(StepZoom(kDefaultPassagePoints, +1), -1), kDefaultPassagePoints);
}

TEST(ZoomStepsTest, StopsAtTheLimits) {
  double points = kDefaultPassagePoints;
  // 40 steps are more than the scale holds in either direction, so the size must settle on the
  // limit and stay there.
  for (int i = 0; i < 40; ++i) points = StepZoom(points, +1);
  EXPECT_EQ(points, kLargestPassagePoints);
  for (int i = 0; i < 40; ++i) points = StepZoom(points, -1);
  EXPECT_EQ(points, kSmallestPassagePoints);
}

TEST(ZoomStepsTest, ASizeBetweenStepsGoesToTheNextStep) {
  EXPECT_EQ(StepZoom(10, +1), 11);
  // 10 is not on the scale, so each direction moves to the nearest step on that side rather than
  // to the step that lies one step from 10.
  EXPECT_EQ(StepZoom(10, -1), 9.75);
}

TEST(ZoomStepsTest, AStoredSizeOutOfRangeGivesTheDefault) {
  EXPECT_EQ(ValidZoom(5.5), kDefaultPassagePoints);
  EXPECT_EQ(ValidZoom(48.5), kDefaultPassagePoints);
  // NaN compares false against any range, so it has to fall back to the default as well.
  EXPECT_EQ(ValidZoom(std::numeric_limits<double>::quiet_NaN()), kDefaultPassagePoints);
  EXPECT_EQ(ValidZoom(20), 20);
}

}  // namespace
}  // namespace vl
