#pragma once

namespace vl {

// The passage view's text sizes, in points.
inline constexpr double kDefaultPassagePoints = 9.75;
inline constexpr double kSmallestPassagePoints = 6;
inline constexpr double kLargestPassagePoints = 48;

// The size one step larger (step +1) or smaller (step -1) than points,
// within the limits; sizes between two steps go to the next step.
double StepZoom(double points, int step);

// A stored size made safe: outside the limits (or not a number) gives the
// default size.
double ValidZoom(double points);

}  // namespace vl
