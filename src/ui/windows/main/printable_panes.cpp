/*
 * Picks out, in the given order, the panes that are visible and implement Printable, found by a
 * dynamic cast.
 */
#include "ui/windows/main/printable_panes.h"

#include "ui/kit/pane.h"
#include "ui/print/printable.h"

namespace vl {

std::vector<const Printable*> OpenPrintables(const std::vector<Pane*>& panes) {
  std::vector<const Printable*> printables;
  for (const Pane* pane : panes) {
    const auto* printable = dynamic_cast<const Printable*>(pane);
    if (printable && pane->isVisible()) printables.push_back(printable);
  }
  return printables;
}

}  // namespace vl
