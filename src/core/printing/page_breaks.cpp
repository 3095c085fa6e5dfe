#include "core/printing/page_breaks.h"

#include <numeric>

namespace vl {

std::vector<PageStart> BreakIntoPages(const std::vector<std::vector<double>>& blockLineHeights, double pageHeight) {
  std::vector<PageStart> pages{PageStart{}};
  double used = 0;
  const auto newPage = [&](std::size_t block, std::size_t line) {
    // A page that holds nothing yet is not left empty.
    if (used > 0) pages.push_back({block, line});
    used = 0;
  };
  for (std::size_t b = 0; b < blockLineHeights.size(); ++b) {
    const std::vector<double>& lines = blockLineHeights[b];
    const double height = std::accumulate(lines.begin(), lines.end(), 0.0);
    if (used + height <= pageHeight) {
      used += height;
      continue;
    }
    if (height <= pageHeight) {
      newPage(b, 0);
      used = height;
      continue;
    }
    // Taller than a page: it goes on where the page has room, line by line.
    for (std::size_t l = 0; l < lines.size(); ++l) {
      if (used + lines[l] > pageHeight) newPage(b, l);
      used += lines[l];
    }
  }
  return pages;
}

std::string PageFooter(std::size_t page, std::size_t pages) {
  return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

}  // namespace vl
