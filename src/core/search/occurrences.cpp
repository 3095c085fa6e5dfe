/*
 * Repeated FindSubstring calls collect byte-exact matches, each restarting just past the previous
 * match, so spans come out in order and never overlap.
 */
#include "core/search/occurrences.h"

#include "core/search/find_text.h"

namespace vl {

std::vector<TextSpan> FindAllOccurrences(std::string_view haystack, std::string_view needle) {
  std::vector<TextSpan> spans;
  if (needle.empty()) return spans;
  for (std::size_t at = FindSubstring(haystack, needle); at != std::string_view::npos;
       at = FindSubstring(haystack, needle, at + needle.size())) {
    spans.push_back({at, needle.size()});
  }
  return spans;
}

}  // namespace vl
