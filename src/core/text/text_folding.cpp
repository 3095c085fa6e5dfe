#include "core/text/text_folding.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

#include "core/text/code_point_folding.h"
#include "core/text/utf8.h"

namespace vl {
namespace {

using folding::FoldedChar;

// The foldings of the Basic Multilingual Plane, 256 code points to a page,
// each page worked out the first time a text needs it (a Greek Bible needs
// three). Pages are never freed, and a page two threads build at once is
// kept once.
struct FoldPage {
  std::array<FoldedChar, 256> chars;
};

class FoldPages {
 public:
  const FoldedChar& Of(char32_t ch, bool ignoreAccents) {
    const auto& slot = pages_[ignoreAccents][ch >> 8];
    const FoldPage* page = slot.load(std::memory_order_acquire);
    if (page == nullptr) [[unlikely]]
      page = Build(ch >> 8, ignoreAccents);
    return page->chars[ch & 0xFF];
  }

 private:
  const FoldPage* Build(char32_t index, bool ignoreAccents) {
    auto* page = new FoldPage;
    for (char32_t low = 0; low < 256; ++low) page->chars[low] = folding::FoldCodePoint((index << 8) | low, ignoreAccents);
    const FoldPage* expected = nullptr;
    if (pages_[ignoreAccents][index].compare_exchange_strong(expected, page, std::memory_order_acq_rel)) return page;
    delete page;
    return expected;
  }

  std::array<std::array<std::atomic<const FoldPage*>, 256>, 2> pages_{};
};

FoldPages& Pages() {
  static FoldPages pages;
  return pages;
}

constexpr std::array<char, 128> MakeAsciiFolding() {
  std::array<char, 128> t{};
  for (int c = 0; c < 128; ++c) t[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  return t;
}
constexpr std::array<char, 128> kAsciiFolding = MakeAsciiFolding();

// Folded characters are laid end to end; where combining marks of one meet
// those of the next out of canonical order (a text that wrote a Hebrew vowel
// before its dagesh), the run of marks is sorted by combining class. The
// source offsets move with their bytes and are then lowered to the least
// offset at or after them, so that they never decrease.
class FoldWriter {
 public:
  FoldWriter(FoldedText& out, std::size_t inputSize) : out_(out) {
    Reserve(inputSize + inputSize / 4 + kSlack);
  }

  // Room for the next character and its folding.
  void MakeRoom() {
    if (size_ + folding::kMaxFoldedBytes > capacity_) [[unlikely]]
      Reserve(capacity_ * 2);
  }

  // Copies an ASCII run of in from pos, as long as there is room; returns
  // the position after it.
  std::size_t Ascii(const unsigned char* in, std::size_t pos, std::size_t end) {
    EndMarks();
    end = std::min(end, pos + (capacity_ - size_));
    do {
      text_[size_] = kAsciiFolding[in[pos]];
      source_[size_] = static_cast<std::uint32_t>(pos);
      ++size_;
      ++pos;
    } while (pos < end && in[pos] < 0x80);
    return pos;
  }

  void Char(const FoldedChar& folded, std::size_t pos) {
    if (folded.length == 0) return;
    const std::size_t at = size_;
    std::memcpy(text_ + at, folded.bytes, folding::kMaxFoldedBytes);
    std::fill(source_ + at, source_ + at + folded.length, static_cast<std::uint32_t>(pos));
    size_ += folded.length;
    if (folded.firstClass != 0 && folded.firstClass < lastClass_) marksOutOfOrder_ = true;
    if (folded.hasStarter) {
      if (marksOutOfOrder_) OrderMarks(marksStart_, at + folded.headEnd);
      marksOutOfOrder_ = false;
      marksStart_ = at + folded.tailStart;
    }
    lastClass_ = folded.lastClass;
  }

  void Finish(std::size_t inputSize) {
    EndMarks();
    out_.text.resize(size_);
    out_.source.resize(size_ + 1);
    out_.source[size_] = static_cast<std::uint32_t>(inputSize);
  }

 private:
  // The copy of a folded character writes all of its fixed-size bytes.
  static constexpr std::size_t kSlack = folding::kMaxFoldedBytes;

  void Reserve(std::size_t capacity) {
    capacity_ = capacity;
    out_.text.resize(capacity_);
    out_.source.resize(capacity_ + 1);
    text_ = out_.text.data();
    source_ = out_.source.data();
  }

  void EndMarks() {
    if (marksOutOfOrder_) OrderMarks(marksStart_, size_);
    marksOutOfOrder_ = false;
    lastClass_ = 0;
    marksStart_ = size_;
  }

  void OrderMarks(std::size_t begin, std::size_t end) {
    if (end - begin < 2) return;
    struct Mark {
      std::uint8_t combiningClass;
      std::string bytes;
      std::uint32_t source;
    };
    std::vector<Mark> marks;
    const std::string_view run(text_ + begin, end - begin);
    for (std::size_t pos = 0; pos < run.size();) {
      const utf8::Step step = utf8::Decode(run, pos);
      marks.push_back({folding::CombiningClass(step.ch), std::string(run.substr(pos, step.length)),
                       source_[begin + pos]});
      pos += step.length;
    }
    std::stable_sort(marks.begin(), marks.end(),
                     [](const Mark& a, const Mark& b) { return a.combiningClass < b.combiningClass; });
    std::size_t at = begin;
    for (const Mark& mark : marks) {
      std::memcpy(text_ + at, mark.bytes.data(), mark.bytes.size());
      std::fill(source_ + at, source_ + at + mark.bytes.size(), mark.source);
      at += mark.bytes.size();
    }
    for (std::size_t i = end - 1; i > begin; --i) source_[i - 1] = std::min(source_[i - 1], source_[i]);
  }

  FoldedText& out_;
  char* text_ = nullptr;
  std::uint32_t* source_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::size_t marksStart_ = 0;
  std::uint8_t lastClass_ = 0;
  bool marksOutOfOrder_ = false;
};

bool IsLetter(char32_t ch) {
  const utf8proc_category_t c = utf8proc_category(static_cast<utf8proc_int32_t>(ch));
  return c >= UTF8PROC_CATEGORY_LU && c <= UTF8PROC_CATEGORY_LO;
}

bool IsLetterOrNumber(char32_t ch) {
  const utf8proc_category_t c = utf8proc_category(static_cast<utf8proc_int32_t>(ch));
  return (c >= UTF8PROC_CATEGORY_LU && c <= UTF8PROC_CATEGORY_LO) ||
         (c >= UTF8PROC_CATEGORY_ND && c <= UTF8PROC_CATEGORY_NO);
}

bool IsMark(char32_t ch) {
  const utf8proc_category_t c = utf8proc_category(static_cast<utf8proc_int32_t>(ch));
  return c >= UTF8PROC_CATEGORY_MN && c <= UTF8PROC_CATEGORY_ME;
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

void FoldForSearchInto(std::string_view utf8, FoldOptions options, FoldedText& out) {
  FoldPages& pages = Pages();
  const bool ignoreAccents = options.ignoreAccents;
  const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t size = utf8.size();
  FoldWriter writer(out, size);
  std::size_t pos = 0;
  while (pos < size) {
    writer.MakeRoom();
    const unsigned char lead = in[pos];
    if (lead < 0x80) {
      pos = writer.Ascii(in, pos, size);
      continue;
    }
    char32_t ch;
    std::size_t length;
    if (lead >= 0xC2 && lead <= 0xDF && pos + 1 < size && (in[pos + 1] & 0xC0) == 0x80) {
      // Greek, Hebrew, Cyrillic, Arabic: two bytes, read here without a call.
      ch = static_cast<char32_t>((lead & 0x1F) << 6 | (in[pos + 1] & 0x3F));
      length = 2;
    } else {
      const utf8::Step step = utf8::Decode(utf8, pos);
      ch = step.ch;
      length = step.length;
    }
    if (ch < 0x10000) {
      writer.Char(pages.Of(ch, ignoreAccents), pos);
    } else {
      writer.Char(folding::FoldCodePoint(ch, ignoreAccents), pos);
    }
    pos += length;
  }
  writer.Finish(size);
}

FoldedText FoldForSearch(std::string_view utf8, FoldOptions options) {
  FoldedText out;
  FoldForSearchInto(utf8, options, out);
  return out;
}

bool MatchesWholeCharacters(const FoldedText& folded, std::size_t begin, std::size_t end) {
  const std::vector<std::uint32_t>& source = folded.source;
  const std::size_t size = folded.text.size();
  if (begin > 0 && begin < size && source[begin] == source[begin - 1]) return false;
  if (end > 0 && end < size && source[end] == source[end - 1]) return false;
  return end >= size || !IsMark(utf8::Decode(folded.text, end).ch);
}

std::string FoldQuery(std::string_view utf8, FoldOptions options) { return FoldForSearch(utf8, options).text; }

std::string FoldCaseUtf8(std::string_view utf8) { return FoldQuery(utf8, FoldOptions{}); }

bool IsWordStart(std::string_view utf8, std::size_t pos) {
  if (pos >= utf8.size() || utf8::CharacterStart(utf8, pos) != pos) return false;
  const char32_t ch = utf8::Decode(utf8, pos).ch;
  if (!IsLetterOrNumber(ch)) return false;
  if (pos == 0) return true;
  const Previous before = CharacterBefore(utf8, pos);
  if (IsLetterOrNumber(before.ch) || IsMark(before.ch)) return false;
  if ((before.ch == U'\'' || before.ch == U'\u2019') && before.start > 0 && IsLetter(ch)) {
    // A letter before the apostrophe, or a mark on one.
    const char32_t beforeApostrophe = CharacterBefore(utf8, before.start).ch;
    return !IsLetter(beforeApostrophe) && !IsMark(beforeApostrophe);
  }
  return true;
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
