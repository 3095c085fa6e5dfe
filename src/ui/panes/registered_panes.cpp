#include "ui/panes/registered_panes.h"

#include "ui/panes/commentary/commentary_pane.h"

namespace vl {

// A new pane adds one line here.
std::vector<PaneSpec> RegisteredPanes() {
  return {
      CommentaryPane::Spec(),
  };
}

}  // namespace vl
