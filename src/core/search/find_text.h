#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vl {

// The first occurrence of needle in haystack that begins at or after from,
// comparing bytes exactly; npos when there is none or needle is empty.
// Screens 16 positions at a time on the needle's two rarest bytes, so it
// stays fast on the common letters and blanks of scripture text.
std::size_t FindSubstring(std::string_view haystack, std::string_view needle, std::size_t from = 0);

// The text that one Find looks for: the typed text, after a blank when
// only word beginnings should match.
std::string FindSearchText(std::string_view typed, bool wordSearch);

// upperText: the passage view's text upper-cased by the code page.
// The 0-based offset of the first occurrence of the upper-cased search text
// that begins at or after from; nullopt when there is none or the search
// text is empty.
std::optional<std::size_t> FindFrom(std::string_view upperText, std::string_view searchText, std::size_t from);

}  // namespace vl
