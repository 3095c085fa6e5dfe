#pragma once

#include <vector>

namespace vl {

class Pane;
class Printable;

// The open panes that print what they show, in their order.
std::vector<const Printable*> OpenPrintables(const std::vector<Pane*>& panes);

}  // namespace vl
