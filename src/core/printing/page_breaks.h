#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vl {

// Where a page begins: the block, and the line inside it.
struct PageStart {
  std::size_t block = 0;
  std::size_t line = 0;
  friend bool operator==(const PageStart&, const PageStart&) = default;
};

// Splits blocks of lines (a verse, a heading, a row of columns), given the
// height of each line, into pages of pageHeight. A block that fits on an empty
// page is never split; a taller one fills its pages line by line. A single
// line taller than the page gets a page of its own. The first page starts at
// block 0, line 0; a block without lines takes no room.
std::vector<PageStart> BreakIntoPages(const std::vector<std::vector<double>>& blockLineHeights, double pageHeight);

// The footer of a printed page, counted from 1: "Page 2 of 7".
std::string PageFooter(std::size_t page, std::size_t pages);

}  // namespace vl
