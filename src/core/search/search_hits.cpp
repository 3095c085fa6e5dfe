#include "core/search/search_hits.h"

#include <algorithm>

namespace vl {

const SearchHit* HitAt(const std::vector<SearchHit>& hits, std::size_t offset) {
  const auto after = std::upper_bound(hits.begin(), hits.end(), offset,
                                      [](std::size_t at, const SearchHit& hit) { return at < hit.entryOffset; });
  return after == hits.begin() ? nullptr : &*std::prev(after);
}

std::size_t LineOffset(std::string_view text, std::int32_t line) {
  std::size_t at = 0;
  for (std::int32_t i = 0; i < line; ++i) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string_view::npos) return text.size();
    at = end + 2;
  }
  return at;
}

}  // namespace vl
