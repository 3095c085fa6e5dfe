#pragma once

#include <cstddef>
#include <cstdint>

// The search folding of a single code point, worked out once by utf8proc and
// kept ready to copy: what text_folding does to a whole text is these pieces
// laid end to end, and the combining marks where two pieces meet put back
// into canonical order.
namespace vl::folding {

// Bytes of the longest folding of one code point (U+1F82 gives four
// characters, Hangul syllables nine bytes).
inline constexpr std::size_t kMaxFoldedBytes = 16;

struct FoldedChar {
  char bytes[kMaxFoldedBytes];
  std::uint8_t length = 0;     // 0: the character folds away (a dropped accent)
  bool hasStarter = false;     // a character of combining class 0 among them
  std::uint8_t headEnd = 0;    // where the first starter begins (length without one)
  std::uint8_t tailStart = 0;  // where the marks after the last starter begin
  std::uint8_t firstClass = 0;  // combining class of the first character
  std::uint8_t lastClass = 0;   // combining class of the last character
};

// Canonical decomposition, then (ignoring accents) every nonspacing mark
// dropped, then full case folding and decomposition again, then the marks
// dropped again (İ folds to i and a combining dot). A surrogate or a value
// past U+10FFFF folds as U+FFFD.
FoldedChar FoldCodePoint(char32_t ch, bool ignoreAccents);

std::uint8_t CombiningClass(char32_t ch);

}  // namespace vl::folding
