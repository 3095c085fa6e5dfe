#include "core/text/word_boundaries.h"

#include <utf8proc.h>

#include "core/text/utf8.h"

namespace vl {
namespace {

bool IsLetter(char32_t ch) {
  const utf8proc_category_t c = utf8proc_category(static_cast<utf8proc_int32_t>(ch));
  return c >= UTF8PROC_CATEGORY_LU && c <= UTF8PROC_CATEGORY_LO;
}

bool IsLetterOrNumber(char32_t ch) {
  const utf8proc_category_t c = utf8proc_category(static_cast<utf8proc_int32_t>(ch));
  return (c >= UTF8PROC_CATEGORY_LU && c <= UTF8PROC_CATEGORY_LO) ||
         (c >= UTF8PROC_CATEGORY_ND && c <= UTF8PROC_CATEGORY_NO);
}

// The character that ends just before byte end, and where it starts.
struct Previous {
  char32_t ch;
  std::size_t start;
};
Previous CharacterBefore(std::string_view utf8, std::size_t end) {
  const std::size_t start = utf8::CharacterStart(utf8, end - 1);
  return {utf8::Decode(utf8, start).ch, start};
}

}  // namespace

bool IsCombiningMark(char32_t ch) {
  const utf8proc_category_t c = utf8proc_category(static_cast<utf8proc_int32_t>(ch));
  return c >= UTF8PROC_CATEGORY_MN && c <= UTF8PROC_CATEGORY_ME;
}

bool IsWordStart(std::string_view utf8, std::size_t pos) {
  if (pos >= utf8.size() || utf8::CharacterStart(utf8, pos) != pos) return false;
  const char32_t ch = utf8::Decode(utf8, pos).ch;
  if (!IsLetterOrNumber(ch)) return false;
  if (pos == 0) return true;
  const Previous before = CharacterBefore(utf8, pos);
  if (IsLetterOrNumber(before.ch) || IsCombiningMark(before.ch)) return false;
  if ((before.ch == U'\'' || before.ch == U'\u2019') && before.start > 0 && IsLetter(ch)) {
    // A letter before the apostrophe, or a mark on one.
    const char32_t beforeApostrophe = CharacterBefore(utf8, before.start).ch;
    return !IsLetter(beforeApostrophe) && !IsCombiningMark(beforeApostrophe);
  }
  return true;
}

bool FollowsLetterOrNumber(std::string_view utf8, std::size_t end) {
  if (end == 0 || end > utf8.size()) return false;
  const auto last = static_cast<unsigned char>(utf8[end - 1]);
  if (last < 0x80) return (last >= '0' && last <= '9') || ((last | 0x20) >= 'a' && (last | 0x20) <= 'z');
  return IsLetterOrNumber(CharacterBefore(utf8, end).ch);
}

bool WrittenWithoutBlanks(char32_t ch) {
  struct Block {
    char32_t first, last;
  };
  static constexpr Block kBlocks[] = {
      {0x0E00, 0x0E7F},    // Thai
      {0x0E80, 0x0EFF},    // Lao
      {0x1000, 0x109F},    // Myanmar
      {0x1780, 0x17FF},    // Khmer
      {0x19E0, 0x19FF},    // Khmer Symbols
      {0x2E80, 0x2FDF},    // CJK Radicals Supplement, Kangxi Radicals
      {0x3005, 0x3007},    // ideographic iteration mark, closing mark, number zero
      {0x3040, 0x309F},    // Hiragana
      {0x30A0, 0x30FF},    // Katakana
      {0x31F0, 0x31FF},    // Katakana Phonetic Extensions
      {0x3400, 0x4DBF},    // CJK Unified Ideographs Extension A
      {0x4E00, 0x9FFF},    // CJK Unified Ideographs
      {0xA9E0, 0xA9FF},    // Myanmar Extended-B
      {0xAA60, 0xAA7F},    // Myanmar Extended-A
      {0xF900, 0xFAFF},    // CJK Compatibility Ideographs
      {0xFF66, 0xFF9F},    // halfwidth Katakana
      {0x1B000, 0x1B16F},  // Kana Supplement, Kana Extended-A, Small Kana Extension
      {0x20000, 0x323AF},  // CJK Unified Ideographs Extensions B to H, Compatibility Supplement
  };
  for (const Block& block : kBlocks) {
    if (ch < block.first) return false;
    if (ch <= block.last) return true;
  }
  return false;
}

}  // namespace vl
