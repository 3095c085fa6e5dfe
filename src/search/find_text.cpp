#include "search/find_text.h"

#include <cstring>

#include "text/code_page.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vl {

std::size_t FindSubstring(std::string_view haystack, std::string_view needle, std::size_t from) {
  const std::size_t n = needle.size();
  if (n == 0 || from > haystack.size() || haystack.size() - from < n) return std::string_view::npos;
  const char* text = haystack.data();
  if (n == 1) {
    const void* hit = std::memchr(text + from, needle[0], haystack.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text) : std::string_view::npos;
  }
  std::size_t i = from;
#if defined(__SSE2__)
  // i is a candidate start; a block tests the starts i..i+15 and reads up
  // to text[i + 15 + n - 1], so it runs while that stays inside the text.
  const std::size_t lastStart = haystack.size() - n;
  const __m128i first = _mm_set1_epi8(needle.front());
  const __m128i last = _mm_set1_epi8(needle.back());
  const char* middle = needle.data() + 1;
  const std::size_t middleSize = n - 2;
  for (; i + 15 <= lastStart; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + n - 1));
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
    while (mask != 0) {
      const auto bit = static_cast<std::size_t>(__builtin_ctz(mask));
      if (std::memcmp(text + i + bit + 1, middle, middleSize) == 0) return i + bit;
      mask &= mask - 1;
    }
  }
#endif
  return haystack.find(needle, i);
}

std::string FindSearchText(std::string_view typed, bool wordSearch) {
  std::string text = wordSearch ? " " : "";
  text += typed;
  return text;
}

std::optional<std::size_t> FindFrom(std::string_view upperText, std::string_view searchText, std::size_t from) {
  if (searchText.empty()) return std::nullopt;
  const std::size_t at = FindSubstring(upperText, cp1252::Upper(searchText), from);
  if (at == std::string_view::npos) return std::nullopt;
  return at;
}

}  // namespace vl
