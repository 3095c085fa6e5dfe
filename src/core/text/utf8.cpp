#include "core/text/utf8.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace vl::utf8 {
namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

bool EightAsciiAt(std::string_view text, std::size_t pos) {
  if (pos + 8 > text.size()) return false;
  std::uint64_t word;
  std::memcpy(&word, text.data() + pos, sizeof word);
  return (word & kHighBits) == 0;
}

// The end of the ASCII run starting at pos, eight bytes at a time.
std::size_t SkipAscii(std::string_view text, std::size_t pos) {
  while (EightAsciiAt(text, pos)) pos += 8;
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
  return pos;
}

// What Decode reads at a position, without the character itself: how many
// bytes it steps over, and whether they are a well-formed character (a bad
// byte is one byte on its own). Worked out from tables by the lead byte and
// masks over the next four bytes, without a branch on the length: a Greek
// or Hebrew text mixes lengths unpredictably.
struct Extent {
  std::size_t length;
  bool wellFormed;
};

struct LeadTables {
  std::array<std::uint8_t, 256> length{};  // 0: no lead byte
  std::array<std::uint8_t, 256> secondLow{}, secondHigh{};
};

constexpr LeadTables MakeLeadTables() {
  LeadTables t;
  for (int b = 0; b < 256; ++b) {
    t.length[b] = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    t.secondLow[b] = b < 0x80 ? 0 : 0x80;
    t.secondHigh[b] = b < 0x80 ? 0xFF : 0xBF;
  }
  // The second byte's ranges that rule out overlong forms, surrogates and
  // values past U+10FFFF.
  t.secondLow[0xE0] = 0xA0;
  t.secondHigh[0xED] = 0x9F;
  t.secondLow[0xF0] = 0x90;
  t.secondHigh[0xF4] = 0x8F;
  return t;
}
constexpr LeadTables kLeads = MakeLeadTables();

// By length: which of the third and fourth bytes must continue, over the
// four bytes read big-endian.
constexpr std::uint32_t kRestMask[5] = {0, 0, 0, 0xC000, 0xC0C0};
constexpr std::uint32_t kRestBits[5] = {1, 0, 0, 0x8000, 0x8080};  // length 0 never matches

Extent Measure(const unsigned char* p, std::size_t left) {
  std::uint32_t word = 0;
  if (left >= 4) [[likely]] {
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap32(word);
  } else {
    for (std::size_t k = 0; k < left; ++k) word |= std::uint32_t{p[k]} << (24 - 8 * k);
  }
  const unsigned lead = word >> 24, second = (word >> 16) & 0xFF;
  const std::size_t length = kLeads.length[lead];
  // Added up as numbers, not joined with &&: no branch to mispredict.
  const unsigned checks = unsigned{second >= kLeads.secondLow[lead]} + unsigned{second <= kLeads.secondHigh[lead]} +
                          unsigned{(word & kRestMask[length]) == kRestBits[length]};
  const bool wellFormed = checks == 3;
  return {wellFormed ? length : 1, wellFormed};
}

// Calls visit(extent) for each character of text, but for runs of eight or
// more ASCII bytes: visitAscii(count) for those. A single blank between two
// Greek words goes the way of the letters, with no branch of its own.
template <typename VisitAscii, typename Visit>
void Walk(std::string_view text, VisitAscii visitAscii, Visit visit) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (EightAsciiAt(text, pos)) {
      const std::size_t asciiEnd = SkipAscii(text, pos);
      visitAscii(asciiEnd - pos);
      pos = asciiEnd;
      continue;
    }
    const Extent extent = Measure(bytes + pos, text.size() - pos);
    visit(extent);
    pos += extent.length;
  }
}

}  // namespace

Step Decode(std::string_view text, std::size_t pos) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + pos;
  const std::size_t left = text.size() - pos;
  const unsigned char b0 = p[0];
  if (b0 < 0x80) return {b0, 1};
  constexpr Step kBad{kReplacement, 1};
  // The ranges of the second byte rule out overlong forms, surrogates and
  // values past U+10FFFF (the well-formed sequences of the Unicode standard).
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    if (left < 2 || !IsContinuation(p[1])) return kBad;
    return {static_cast<char32_t>(((b0 & 0x1F) << 6) | (p[1] & 0x3F)), 2};
  }
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    if (left < 3) return kBad;
    const unsigned char lo = b0 == 0xE0 ? 0xA0 : 0x80;
    const unsigned char hi = b0 == 0xED ? 0x9F : 0xBF;
    if (p[1] < lo || p[1] > hi || !IsContinuation(p[2])) return kBad;
    return {static_cast<char32_t>(((b0 & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F)), 3};
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    if (left < 4) return kBad;
    const unsigned char lo = b0 == 0xF0 ? 0x90 : 0x80;
    const unsigned char hi = b0 == 0xF4 ? 0x8F : 0xBF;
    if (p[1] < lo || p[1] > hi || !IsContinuation(p[2]) || !IsContinuation(p[3])) return kBad;
    return {static_cast<char32_t>(((b0 & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F)),
            4};
  }
  return kBad;
}

void Append(std::string& out, char32_t ch) {
  if ((ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) ch = kReplacement;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    const char bytes[] = {static_cast<char>(0xC0 | (ch >> 6)), static_cast<char>(0x80 | (ch & 0x3F))};
    out.append(bytes, 2);
  } else if (ch < 0x10000) {
    const char bytes[] = {static_cast<char>(0xE0 | (ch >> 12)), static_cast<char>(0x80 | ((ch >> 6) & 0x3F)),
                          static_cast<char>(0x80 | (ch & 0x3F))};
    out.append(bytes, 3);
  } else {
    const char bytes[] = {static_cast<char>(0xF0 | (ch >> 18)), static_cast<char>(0x80 | ((ch >> 12) & 0x3F)),
                          static_cast<char>(0x80 | ((ch >> 6) & 0x3F)), static_cast<char>(0x80 | (ch & 0x3F))};
    out.append(bytes, 4);
  }
}

bool IsValid(std::string_view text) {
  bool valid = true;
  Walk(
      text, [](std::size_t) {}, [&](Extent extent) { valid = valid && extent.wellFormed; });
  return valid;
}

std::string Sanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;  // text before this is in out
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t pos = 0;
  while ((pos = SkipAscii(text, pos)) < text.size()) {
    const Extent extent = Measure(bytes + pos, text.size() - pos);
    if (!extent.wellFormed) {
      out.append(text.substr(copied, pos - copied));
      Append(out, kReplacement);
      copied = pos + 1;
    }
    pos += extent.length;
  }
  out.append(text.substr(copied));
  return out;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  Walk(
      text, [&](std::size_t run) { count += run; }, [&](Extent) { ++count; });
  return count;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  Walk(
      text, [&](std::size_t run) { units += run; }, [&](Extent extent) {
        // Only four bytes well formed are past U+FFFF.
        units += extent.wellFormed && extent.length == 4 ? 2 : 1;
      });
  return units;
}

std::size_t CharacterStart(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  if (!IsContinuation(static_cast<unsigned char>(text[pos]))) return pos;
  // A byte that is no continuation byte always starts a character; a
  // continuation byte belongs to the nearest such byte before it when that
  // one reads as a sequence reaching it, and stands alone otherwise.
  for (std::size_t back = 1; back <= 3 && back <= pos; ++back) {
    const std::size_t start = pos - back;
    if (!IsContinuation(static_cast<unsigned char>(text[start]))) {
      return Decode(text, start).length > back ? start : pos;
    }
  }
  return pos;
}

}  // namespace vl::utf8
