#include "search/find_text.h"

#include <array>
#include <cstring>
#include <utility>

#include "text/code_page.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vl {
namespace {

// How common a byte is in upper-cased English text, roughly in tenths of a
// percent; bytes not listed are rare. The screen tests the needle's two
// rarest bytes, so few positions pass it on to the full comparison.
constexpr std::array<unsigned char, 256> MakeCommonness() {
  std::array<unsigned char, 256> t{};
  constexpr std::string_view kLetters = "ETAOINSHRDLCUMWFGYPBVKJXQZ";
  constexpr unsigned char kScores[] = {127, 91, 82, 75, 70, 67, 63, 61, 60, 43, 40, 28, 28,
                                       24, 24, 22, 20, 20, 19, 15, 10, 8, 2, 2, 1, 1};
  for (std::size_t i = 0; i < kLetters.size(); ++i) t[static_cast<unsigned char>(kLetters[i])] = kScores[i];
  t[' '] = 180;
  t['\r'] = t['\n'] = 15;
  t[','] = t['.'] = 10;
  for (char d = '0'; d <= '9'; ++d) t[static_cast<unsigned char>(d)] = 8;
  return t;
}

constexpr std::array<unsigned char, 256> kCommonness = MakeCommonness();

unsigned char Commonness(char c) { return kCommonness[static_cast<unsigned char>(c)]; }

// The positions of the needle's two rarest bytes, the first one the rarer.
std::pair<std::size_t, std::size_t> RarestPositions(std::string_view needle) {
  std::size_t rarest = 0;
  for (std::size_t i = 1; i < needle.size(); ++i) {
    if (Commonness(needle[i]) < Commonness(needle[rarest])) rarest = i;
  }
  std::size_t second = rarest == 0 ? 1 : 0;
  for (std::size_t i = 0; i < needle.size(); ++i) {
    if (i != rarest && Commonness(needle[i]) < Commonness(needle[second])) second = i;
  }
  return {rarest, second};
}

}  // namespace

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
  // i is a candidate start; a block tests the starts i..i+15 and reads at
  // most up to text[i + 15 + n - 1], so it runs while that stays inside.
  const std::size_t lastStart = haystack.size() - n;
  const auto [p1, p2] = RarestPositions(needle);
  const __m128i byte1 = _mm_set1_epi8(needle[p1]);
  const __m128i byte2 = _mm_set1_epi8(needle[p2]);
  for (; i + 15 <= lastStart; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + p1));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + p2));
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, byte1), _mm_cmpeq_epi8(b, byte2))));
    while (mask != 0) {
      const auto bit = static_cast<std::size_t>(__builtin_ctz(mask));
      if (std::memcmp(text + i + bit, needle.data(), n) == 0) return i + bit;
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
