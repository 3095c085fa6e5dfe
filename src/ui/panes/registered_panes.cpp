#include "ui/panes/registered_panes.h"

#include "ui/panes/parallel/parallel_pane.h"

namespace vl {

// A new pane adds one line here.
std::vector<PaneSpec> RegisteredPanes() {
  return {
      ParallelPane::Spec(),
  };
}

}  // namespace vl
