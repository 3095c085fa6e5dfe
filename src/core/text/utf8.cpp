#include "core/text/utf8.h"

#include <cstdint>
#include <cstring>

namespace vl::utf8 {
namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The end of the ASCII run starting at pos, eight bytes at a time.
std::size_t SkipAscii(std::string_view text, std::size_t pos) {
  while (pos + 8 <= text.size()) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + pos, sizeof word);
    if (word & kHighBits) break;
    pos += 8;
  }
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
  return pos;
}

// Calls visit(step) for each character of text outside ASCII, and
// visitAscii(count) once for each run of ASCII.
template <typename VisitAscii, typename Visit>
void Walk(std::string_view text, VisitAscii visitAscii, Visit visit) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t asciiEnd = SkipAscii(text, pos);
    if (asciiEnd > pos) {
      visitAscii(asciiEnd - pos);
      pos = asciiEnd;
      if (pos == text.size()) break;
    }
    const Step step = Decode(text, pos);
    visit(step);
    pos += step.length;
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
  std::size_t pos = 0;
  while ((pos = SkipAscii(text, pos)) < text.size()) {
    const Step step = Decode(text, pos);
    // U+FFFD written out in the text reads as three bytes, a bad byte as one.
    if (step.length == 1) return false;
    pos += step.length;
  }
  return true;
}

std::string Sanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;  // text before this is in out
  std::size_t pos = 0;
  while ((pos = SkipAscii(text, pos)) < text.size()) {
    const Step step = Decode(text, pos);
    if (step.length == 1) {
      out.append(text.substr(copied, pos - copied));
      Append(out, kReplacement);
      copied = pos + 1;
    }
    pos += step.length;
  }
  out.append(text.substr(copied));
  return out;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  Walk(
      text, [&](std::size_t run) { count += run; }, [&](Step) { ++count; });
  return count;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  Walk(
      text, [&](std::size_t run) { units += run; }, [&](Step step) { units += step.ch > 0xFFFF ? 2 : 1; });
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
