#pragma once

#include <vector>

#include "ui/panes/pane.h"

namespace vl {

// Every pane the main window offers, in the order F6 visits them.
std::vector<PaneSpec> RegisteredPanes();

}  // namespace vl
