#pragma once

#include <cstddef>
#include <cstdint>

// The search folding of a single code point, worked out once by utf8proc and
// kept ready to copy: what text_folding does to a whole text is these pieces
// laid end to end, and the combining marks where two pieces meet put back
// into canonical order.
namespace vl::folding {

// Bytes of the longest folding of one code point (U+1D160 gives three
// characters of four bytes; Hangul syllables nine bytes).
inline constexpr std::size_t kMaxFoldedBytes = 12;

// Sixteen bytes, so that a table of them is indexed by a shift and the text
// is copied whole. What a run of combining marks needs is kept so that the
// common case costs one comparison.
struct FoldedChar {
  char bytes[kMaxFoldedBytes] = {};
  std::uint8_t length = 0;  // 0: the character folds away (a dropped accent)
  // Combining class of the first character when it is a mark; 255 when it
  // is a starter, so that it is never below the class of a mark before it.
  std::uint8_t leadingClass = kStarterFirst;
  std::uint8_t lastClass = 0;  // combining class of the last character
  // 0 when a starter is among them (the run of marks before them ends),
  // 0xFF when all are marks (the run goes on).
  std::uint8_t runMask = 0;

  static constexpr std::uint8_t kStarterFirst = 255;
};
static_assert(sizeof(FoldedChar) == 16);

// Canonical decomposition, then (ignoring accents) every nonspacing mark
// dropped, then full case folding and decomposition again, then the marks
// dropped again (İ folds to i and a combining dot). A surrogate or a value
// past U+10FFFF folds as U+FFFD.
FoldedChar FoldCodePoint(char32_t ch, bool ignoreAccents);

std::uint8_t CombiningClass(char32_t ch);

// Bytes of folded.bytes before its first starter: the marks that join the
// run before it.
std::size_t LeadingMarksLength(const FoldedChar& folded);

}  // namespace vl::folding
