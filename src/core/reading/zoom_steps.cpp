/*
 * Steps the passage view's text size along a fixed table of point sizes, after ValidZoom has put
 * the default in place of any unusable size.
 */
#include "core/reading/zoom_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vl {
namespace {

// Finer steps where text is small, coarser where it is large.
constexpr std::array<double, 19> kSteps = {6,  7,  8,  9,  9.75, 11, 12, 14, 16, 18,
                                           20, 22, 24, 28, 32,   36, 40, 44, 48};

}  // namespace

double StepZoom(double points, int step) {
  points = ValidZoom(points);
  if (step > 0) {
    // upper_bound gives the first step above points, so 10 and 9.75 both go to 11, and 48 stays
    // 48.
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), points);
    return next == kSteps.end() ? kSteps.back() : *next;
  }
  if (step < 0) {
    // lower_bound gives the first step not below points, so the one before it is smaller: 10 and
    // 11 both go to 9.75.
    const auto next = std::lower_bound(kSteps.begin(), kSteps.end(), points);
    return next == kSteps.begin() ? kSteps.front() : *std::prev(next);
  }
  return points;
}

double ValidZoom(double points) {
  if (!std::isfinite(points) || points < kSmallestPassagePoints || points > kLargestPassagePoints) {
    return kDefaultPassagePoints;
  }
  return points;
}

}  // namespace vl
