/*
 * Looks up which search hit holds an offset of the result text, and finds where a numbered line
 * begins by stepping a LineSplitter over the lines before it.
 */
#include "core/search/search_hits.h"

#include <algorithm>

#include "core/text/lines.h"

namespace vl {

const SearchHit* HitAt(const std::vector<SearchHit>& hits, std::size_t offset) {
  // upper_bound finds the first hit whose entry starts after offset; the hit before it holds
  // offset, so entries at 0 and 40 give offset 39 to the first.
  const auto after = std::upper_bound(hits.begin(), hits.end(), offset,
                                      [](std::size_t at, const SearchHit& hit) { return at < hit.entryOffset; });
  return after == hits.begin() ? nullptr : &*std::prev(after);
}

std::size_t LineOffset(std::string_view text, std::int32_t line) {
  LineSplitter lines(text);
  std::string_view skipped;
  for (std::int32_t i = 0; i < line; ++i) {
    if (!lines.Next(skipped)) return text.size();
  }
  return lines.Position();
}

}  // namespace vl
