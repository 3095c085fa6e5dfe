/*
 * Works out the search folding of one code point with utf8proc. FoldCodePoint decomposes it, then
 * case-folds and decomposes again. When accents are ignored, it drops nonspacing marks after each
 * of those passes. It then sorts adjacent marks by combining class and encodes the result as UTF-8
 * in a FoldedChar. A Chars buffer carries the code points from one pass to the next.
 * LeadingMarksLength reads a finished FoldedChar back to find the marks before its first starter.
 */
#include "core/text/code_point_folding.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/text/utf8.h"

namespace vl::folding {
namespace {

// Room for any code point's decomposition and folding (four at most).
constexpr utf8proc_ssize_t kRoom = 18;

struct Chars {
  std::array<utf8proc_int32_t, kRoom> items{};
  std::size_t size = 0;
};

// Each character of in through utf8proc with options, appended to out.
void Decompose(const Chars& in, utf8proc_option_t options, Chars& out) {
  // Starts empty; each input character's decomposition is written right after the previous one's.
  out.size = 0;
  for (std::size_t i = 0; i < in.size; ++i) {
    int boundClass = 0;
    const utf8proc_ssize_t n = utf8proc_decompose_char(in.items[i], out.items.data() + out.size,
                                                        kRoom - static_cast<utf8proc_ssize_t>(out.size), options,
                                                        &boundClass);
    // A negative n is a utf8proc error code. Either that or a result that would pass kRoom puts
    // one U+FFFD in place of this character, if any room is left.
    if (n < 0 || out.size + static_cast<std::size_t>(n) > kRoom) {
      // Never so far: no code point folds to more than four.
      if (out.size < kRoom) out.items[out.size++] = static_cast<utf8proc_int32_t>(utf8::kReplacement);
    } else {
      out.size += static_cast<std::size_t>(n);
    }
  }
}

void DropNonspacingMarks(Chars& chars) {
  const auto end = std::remove_if(chars.items.begin(), chars.items.begin() + static_cast<std::ptrdiff_t>(chars.size),
                                  [](utf8proc_int32_t c) { return utf8proc_category(c) == UTF8PROC_CATEGORY_MN; });
  chars.size = static_cast<std::size_t>(end - chars.items.begin());
}

// Marks between two starters in order of combining class, as decomposition
// orders them.
void OrderMarks(Chars& chars) {
  // An insertion sort that moves a mark left only past marks of a higher class. A starter (class
  // 0) stops it, so marks never cross a starter and equal classes keep their order. Example: class
  // 230 then 220 swap, while a starter then 230 stay.
  for (std::size_t i = 1; i < chars.size; ++i) {
    for (std::size_t j = i; j > 0; --j) {
      const std::uint8_t a = CombiningClass(static_cast<char32_t>(chars.items[j - 1]));
      const std::uint8_t b = CombiningClass(static_cast<char32_t>(chars.items[j]));
      if (b == 0 || a <= b) break;
      std::swap(chars.items[j - 1], chars.items[j]);
    }
  }
}

}  // namespace

std::uint8_t CombiningClass(char32_t ch) {
  return static_cast<std::uint8_t>(utf8proc_get_property(static_cast<utf8proc_int32_t>(ch))->combining_class);
}

FoldedChar FoldCodePoint(char32_t ch, bool ignoreAccents) {
  if ((ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) ch = utf8::kReplacement;
  Chars original;
  original.items[0] = static_cast<utf8proc_int32_t>(ch);
  original.size = 1;
  Chars decomposed, folded;
  Decompose(original, UTF8PROC_DECOMPOSE, decomposed);
  if (ignoreAccents) DropNonspacingMarks(decomposed);
  Decompose(decomposed, static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_CASEFOLD), folded);
  if (ignoreAccents) DropNonspacingMarks(folded);
  OrderMarks(folded);

  FoldedChar out;
  std::string bytes;
  bool hasStarter = false;
  for (std::size_t i = 0; i < folded.size; ++i) {
    const auto c = static_cast<char32_t>(folded.items[i]);
    std::string encoded;
    utf8::Append(encoded, c);
    if (bytes.size() + encoded.size() > kMaxFoldedBytes) break;  // twelve bytes at most so far: never taken
    const std::uint8_t combiningClass = CombiningClass(c);
    // Only the first character sets leadingClass. A starter there is stored as kStarterFirst
    // rather than 0.
    if (i == 0) out.leadingClass = combiningClass == 0 ? FoldedChar::kStarterFirst : combiningClass;
    out.lastClass = combiningClass;
    hasStarter = hasStarter || combiningClass == 0;
    bytes += encoded;
  }
  std::memcpy(out.bytes, bytes.data(), bytes.size());
  out.length = static_cast<std::uint8_t>(bytes.size());
  out.runMask = hasStarter ? 0 : 0xFF;
  return out;
}

std::size_t LeadingMarksLength(const FoldedChar& folded) {
  const std::string_view bytes(folded.bytes, folded.length);
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const utf8::Step step = utf8::Decode(bytes, pos);
    // Stops at the first class-0 character. An all-mark folding returns its whole length, and an
    // empty one returns 0.
    if (CombiningClass(step.ch) == 0) break;
    pos += step.length;
  }
  return pos;
}

}  // namespace vl::folding
