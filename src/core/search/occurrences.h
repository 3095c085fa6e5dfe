#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vl {

struct TextSpan {
  std::size_t start = 0;
  std::size_t length = 0;
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// Every occurrence of needle in haystack, left to right, each search going on
// after the one found (so "AA" is found twice in "AAAA", as Find does);
// nothing for an empty needle. Compares bytes exactly: pass both upper-cased.
std::vector<TextSpan> FindAllOccurrences(std::string_view haystack, std::string_view needle);

}  // namespace vl
