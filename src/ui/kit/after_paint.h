#pragma once

#include <functional>

class QWidget;

namespace vl {

// Runs the action once the widget has painted again, so that work which can
// wait does not hold back what the user sees; at once when the widget is not
// shown, and at the latest after a short while should no paint come.
void RunAfterNextPaint(QWidget& widget, std::function<void()> action);

}  // namespace vl
