#pragma once

#include <vector>

#include "ui/kit/pane.h"

namespace vl {

// Every pane the main window offers, in the order F6 visits them.
std::vector<PaneEntry> RegisteredPanes();

}  // namespace vl
