#include "ui/panes/registered_panes.h"

#include "ui/panes/wordstudy/word_study_pane.h"

namespace vl {

// A new pane adds one line here.
std::vector<PaneSpec> RegisteredPanes() {
  return {
      WordStudyPane::Spec(),
  };
}

}  // namespace vl
