#include "core/search/find_text.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/text/code_page.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VL_SCREEN_AVX2 1
#endif

namespace vl {
namespace {

// How common a byte is in scripture text, roughly in tenths of a percent;
// bytes not listed are rare. The screen tests the needle's two rarest bytes,
// so few positions pass it on to the full comparison. Letters count alike in
// either case: a code page's text is searched upper-cased, a UTF-8 text
// folded to lower case. In UTF-8 the lead byte of a script's letters starts
// most of its characters, while a continuation byte tells a letter apart.
constexpr std::array<unsigned char, 256> MakeCommonness() {
  std::array<unsigned char, 256> t{};
  constexpr std::string_view kLetters = "ETAOINSHRDLCUMWFGYPBVKJXQZ";
  constexpr unsigned char kScores[] = {127, 91, 82, 75, 70, 67, 63, 61, 60, 43, 40, 28, 28,
                                       24, 24, 22, 20, 20, 19, 15, 10, 8, 2, 2, 1, 1};
  for (std::size_t i = 0; i < kLetters.size(); ++i) {
    t[static_cast<unsigned char>(kLetters[i])] = kScores[i];
    t[static_cast<unsigned char>(kLetters[i] - 'A' + 'a')] = kScores[i];
  }
  for (unsigned lead = 0xC2; lead <= 0xF4; ++lead) t[lead] = 60;
  for (unsigned continuation = 0x80; continuation <= 0xBF; ++continuation) t[continuation] = 20;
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

// A scan of the text for the needle, screening many candidate starts at
// once on the needle's two rarest bytes. next is the first start not yet
// screened; a step over the starts next..next+k-1 reads at most up to
// text[next + k - 1 + needle.size() - 1], so it runs while that stays inside.
struct Screen {
  const char* text;
  std::size_t lastStart;
  std::string_view needle;
  std::pair<std::size_t, std::size_t> rare;
  std::size_t next;

  // The candidates of one step as the bits of mask: the first full match.
  std::size_t Verify(std::uint32_t mask) const {
    for (; mask != 0; mask &= mask - 1) {
      const std::size_t at = next + static_cast<std::size_t>(__builtin_ctz(mask));
      if (std::memcmp(text + at, needle.data(), needle.size()) == 0) return at;
    }
    return std::string_view::npos;
  }
};

#if defined(__SSE2__)
std::size_t ScreenBy16(Screen& s) {
  const __m128i byte1 = _mm_set1_epi8(s.needle[s.rare.first]);
  const __m128i byte2 = _mm_set1_epi8(s.needle[s.rare.second]);
  for (; s.next + 15 <= s.lastStart; s.next += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.text + s.next + s.rare.first));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.text + s.next + s.rare.second));
    const auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, byte1), _mm_cmpeq_epi8(b, byte2))));
    if (const std::size_t at = s.Verify(mask); at != std::string_view::npos) return at;
  }
  return std::string_view::npos;
}
#endif

#if defined(VL_SCREEN_AVX2)
// Twice the width where the processor has it; chosen when the program runs.
__attribute__((target("avx2"))) std::size_t ScreenBy32(Screen& s) {
  const __m256i byte1 = _mm256_set1_epi8(s.needle[s.rare.first]);
  const __m256i byte2 = _mm256_set1_epi8(s.needle[s.rare.second]);
  for (; s.next + 31 <= s.lastStart; s.next += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s.text + s.next + s.rare.first));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s.text + s.next + s.rare.second));
    const auto mask = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, byte1), _mm256_cmpeq_epi8(b, byte2))));
    if (const std::size_t at = s.Verify(mask); at != std::string_view::npos) return at;
  }
  return std::string_view::npos;
}
#endif

}  // namespace

std::size_t FindSubstring(std::string_view haystack, std::string_view needle, std::size_t from) {
  const std::size_t n = needle.size();
  if (n == 0 || from > haystack.size() || haystack.size() - from < n) return std::string_view::npos;
  if (n == 1) {
    const void* hit = std::memchr(haystack.data() + from, needle[0], haystack.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - haystack.data()) : std::string_view::npos;
  }
  Screen screen{haystack.data(), haystack.size() - n, needle, RarestPositions(needle), from};
#if defined(VL_SCREEN_AVX2)
  static const bool hasAvx2 = __builtin_cpu_supports("avx2");
  if (hasAvx2) {
    if (const std::size_t at = ScreenBy32(screen); at != std::string_view::npos) return at;
  }
#endif
#if defined(__SSE2__)
  if (const std::size_t at = ScreenBy16(screen); at != std::string_view::npos) return at;
#endif
  return haystack.find(needle, screen.next);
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
