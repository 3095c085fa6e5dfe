#include "core/text/text_folding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include <emmintrin.h>

#include "core/text/code_point_folding.h"
#include "core/text/fold_table.h"
#include "core/text/utf8.h"

namespace vl {
namespace {

using folding::FoldedChar;

constexpr std::uint32_t EveryByte(std::uint32_t b) { return b * 0x01010101u; }

std::uint32_t ToBigEndian(std::uint32_t word) {
  if constexpr (std::endian::native == std::endian::little) return __builtin_bswap32(word);
  return word;
}

// A-Z to a-z in four ASCII bytes: a byte gets its 0x20 bit when it is at
// least 'A' and not past 'Z' (no sum below carries into the next byte).
std::uint32_t LowerAscii(std::uint32_t word) {
  const std::uint32_t fromA = word + EveryByte(0x80 - 'A');
  const std::uint32_t pastZ = word + EveryByte(0x7F - 'Z');
  return word | (fromA & ~pastZ & EveryByte(0x80)) >> 2;
}

// The four bytes at pos as one big-endian number, the first byte highest;
// past the end, bytes that are neither ASCII nor continuation bytes.
std::uint32_t NextFourBytes(const unsigned char* in, std::size_t pos, std::size_t size) {
  if (pos + 4 <= size) [[likely]] {
    std::uint32_t word;
    std::memcpy(&word, in + pos, sizeof word);
    return ToBigEndian(word);
  }
  std::uint32_t word = 0;
  for (std::size_t k = 0; k < 4; ++k) word = word << 8 | (pos + k < size ? in[pos + k] : 0xFF);
  return word;
}

// A character past U+FFFF (emoji, rare Han) or a bad byte is folded on its
// own; the last one is kept, for a run of bad bytes.
[[gnu::noinline]] const FoldedChar& FoldAlone(char32_t ch, bool ignoreAccents) {
  thread_local char32_t last = 0;
  thread_local bool lastIgnoredAccents = false;
  thread_local FoldedChar folded = folding::FoldCodePoint(0, false);
  if (ch != last || ignoreAccents != lastIgnoredAccents) {
    folded = folding::FoldCodePoint(ch, ignoreAccents);
    last = ch;
    lastIgnoredAccents = ignoreAccents;
  }
  return folded;
}

// Folded characters are laid end to end; where the combining marks of one
// meet those before it out of canonical order (a text that wrote a Hebrew
// vowel before its dagesh), the run of marks ending at end is sorted by
// combining class. The source offsets, when there is a map, move with their
// bytes and are then lowered to the least offset at or after them, so that
// they never decrease.
void OrderMarksBefore(char* text, std::uint32_t* source, std::size_t end) {
  const std::string_view folded(text, end);
  std::size_t begin = end;
  while (begin > 0) {
    const std::size_t start = utf8::CharacterStart(folded, begin - 1);
    if (folding::CombiningClass(utf8::Decode(folded, start).ch) == 0) break;
    begin = start;
  }
  struct Mark {
    std::uint8_t combiningClass;
    std::string bytes;
    std::uint32_t source;
  };
  std::vector<Mark> marks;
  for (std::size_t pos = begin; pos < end;) {
    const utf8::Step step = utf8::Decode(folded, pos);
    marks.push_back({folding::CombiningClass(step.ch), std::string(folded.substr(pos, step.length)),
                     source != nullptr ? source[pos] : 0});
    pos += step.length;
  }
  std::stable_sort(marks.begin(), marks.end(),
                   [](const Mark& a, const Mark& b) { return a.combiningClass < b.combiningClass; });
  std::size_t at = begin;
  for (const Mark& mark : marks) {
    std::memcpy(text + at, mark.bytes.data(), mark.bytes.size());
    if (source != nullptr) std::fill(source + at, source + at + mark.bytes.size(), mark.source);
    at += mark.bytes.size();
  }
  if (source == nullptr) return;
  for (std::size_t i = end - 1; i > begin; --i) source[i - 1] = std::min(source[i - 1], source[i]);
}

// The folded text and, when asked, its map, written through plain pointers
// into buffers kept larger than what is written: a folded character is
// copied as its whole sixteen-byte table entry, a run of ASCII sixteen bytes
// at a time.
class FoldWriter {
 public:
  static constexpr std::size_t kSlack = sizeof(FoldedChar);

  // source: null when no map is wanted.
  FoldWriter(std::string& text, std::vector<std::uint32_t>* source, std::size_t inputSize)
      : text_(text), source_(source) {
    Reserve(inputSize + inputSize / 4 + kSlack);
  }

  char* text = nullptr;
  std::uint32_t* source = nullptr;
  std::size_t capacity = 0;

  [[gnu::noinline]] void Grow() { Reserve(capacity * 2); }

  void Finish(std::size_t size, std::size_t inputSize) {
    text_.resize(size);
    if (source_ == nullptr) return;
    source_->resize(size + 1);
    (*source_)[size] = static_cast<std::uint32_t>(inputSize);
  }

 private:
  void Reserve(std::size_t newCapacity) {
    capacity = newCapacity;
    text_.resize(capacity);
    text = text_.data();
    if (source_ == nullptr) return;
    source_->resize(capacity);
    source = source_->data();
  }

  std::string& text_;
  std::vector<std::uint32_t>* source_;
};

// The length of a character read through the fold table, from its lead
// byte: ASCII, C2-DF and E0-EF; 0 for the rest, whose entry then says it
// is to be read by Decode.
constexpr std::array<std::uint8_t, 256> MakeTableLengths() {
  std::array<std::uint8_t, 256> lengths{};
  for (int b = 0; b < 0x80; ++b) lengths[b] = 1;
  for (int b = 0xC2; b <= 0xDF; ++b) lengths[b] = 2;
  for (int b = 0xE0; b <= 0xEF; ++b) lengths[b] = 3;
  return lengths;
}
constexpr std::array<std::uint8_t, 256> kTableLengths = MakeTableLengths();
// By that length: the shift that leaves a character's own bytes of the four
// read at its start.
constexpr std::uint32_t kTableShifts[4] = {24, 24, 16, 8};

// Sixteen ASCII bytes with A-Z made a-z.
__m128i LowerAscii16(__m128i bytes) {
  const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('A' - 1)),
                                      _mm_cmplt_epi8(bytes, _mm_set1_epi8('Z' + 1)));
  return _mm_or_si128(bytes, _mm_and_si128(upper, _mm_set1_epi8(0x20)));
}

// The folding of a whole text, with its map when kMapped (into outSource).
template <bool kMapped>
void FoldInto(std::string_view utf8, FoldOptions options, std::string& outText, std::vector<std::uint32_t>* outSource) {
  const bool ignoreAccents = options.ignoreAccents;
  const folding::FoldTable table = folding::FoldTable::For(ignoreAccents);
  const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t inputSize = utf8.size();
  FoldWriter writer(outText, kMapped ? outSource : nullptr, inputSize);
  // Kept in locals, not in the writer: a store through the char pointer
  // would otherwise reload every member. Nothing here has its address
  // taken, and what is rare happens in calls, so that all of it can stay in
  // registers.
  char* text = writer.text;
  std::uint32_t* source = writer.source;
  std::size_t capacity = writer.capacity;
  std::size_t size = 0;
  std::uint8_t lastClass = 0;  // of the last folded character
  std::size_t pos = 0;
  while (pos < inputSize) {
    if (size + FoldWriter::kSlack > capacity) [[unlikely]] {
      writer.Grow();
      text = writer.text;
      source = writer.source;
      capacity = writer.capacity;
    }
    const std::uint32_t next = NextFourBytes(in, pos, inputSize);
    if (pos + 16 <= inputSize && (next & 0x80808080) == 0) {
      // Sixteen bytes of ASCII at once, tried where four are: English text is
      // all runs of them, Greek has none.
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + pos));
      if (_mm_movemask_epi8(bytes) == 0) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(text + size), LowerAscii16(bytes));
        if constexpr (kMapped) {
          for (std::size_t k = 0; k < 16; ++k) source[size + k] = static_cast<std::uint32_t>(pos + k);
        }
        size += 16;
        pos += 16;
        lastClass = 0;
        continue;
      }
    }
    if ((next & 0x80808080) == 0) {
      // Four bytes of ASCII at once: English words, verse numbers, markup.
      const std::uint32_t lower = LowerAscii(next);
      for (std::size_t k = 0; k < 4; ++k) {
        text[size + k] = static_cast<char>(lower >> (24 - 8 * k));
        if constexpr (kMapped) source[size + k] = static_cast<std::uint32_t>(pos + k);
      }
      size += 4;
      pos += 4;
      lastClass = 0;
      continue;
    }
    // A character of one to three bytes is found in the table by its bytes,
    // without a branch on its length (a text mixes them unpredictably: ASCII
    // blanks, Greek in two bytes, polytonic Greek in three); the table's
    // entry says whether they are a character. Decode reads the rest.
    std::size_t length = kTableLengths[next >> 24];
    const FoldedChar* folded = &table.Of(next >> kTableShifts[length]);
    if (folded->length == folding::FoldTable::kUnread) [[unlikely]] {
      const utf8::Step step = utf8::Decode(utf8, pos);
      folded = &FoldAlone(step.ch, ignoreAccents);
      length = step.length;
    }
    const std::size_t at = size;
    const auto from = static_cast<std::uint32_t>(pos);
    pos += length;
    // Read before the stores below, which the compiler must assume change it.
    const std::size_t foldedLength = folded->length;
    const std::uint8_t leadingClass = folded->leadingClass;
    const std::uint8_t foldedLastClass = folded->lastClass;
    const std::uint8_t runMask = folded->runMask;
    if (foldedLength == 0) continue;  // a dropped accent: the run of marks goes on
    std::memcpy(text + at, folded, sizeof(FoldedChar));
    if constexpr (kMapped) {
      for (std::size_t k = 0; k < 4; ++k) source[at + k] = from;
      if (foldedLength > 4) [[unlikely]]
        std::fill(source + at + 4, source + at + foldedLength, from);
    }
    size += foldedLength;
    if (leadingClass < lastClass) [[unlikely]]
      OrderMarksBefore(text, source, at + folding::LeadingMarksLength(*folded));
    // A starter ends the run of marks; marks sorted into the run before them
    // leave its highest class last.
    lastClass = std::max<std::uint8_t>(lastClass & runMask, foldedLastClass);
  }
  writer.Finish(size, inputSize);
}

}  // namespace

void FoldForSearchInto(std::string_view utf8, FoldOptions options, FoldedText& out) {
  FoldInto<true>(utf8, options, out.text, &out.source);
}

void FoldForSearchInto(std::string_view utf8, FoldOptions options, std::string& out) {
  FoldInto<false>(utf8, options, out, nullptr);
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
  return end >= size || !IsCombiningMark(utf8::Decode(folded.text, end).ch);
}

std::string FoldQuery(std::string_view utf8, FoldOptions options) { return FoldForSearch(utf8, options).text; }

std::string FoldCaseUtf8(std::string_view utf8) { return FoldQuery(utf8, FoldOptions{}); }

}  // namespace vl
