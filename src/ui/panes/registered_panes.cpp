#include "ui/panes/registered_panes.h"

namespace vl {

// A new pane adds one line here.
std::vector<PaneSpec> RegisteredPanes() { return {}; }

}  // namespace vl
