/*
 * Implements the Windows-1252 code page. It has a 256-entry upper-case table, a base-letter table
 * for dropping accents, and byte-to-Unicode conversion through a 32-entry table for 0x80-0x9F,
 * with a reverse map for the way back that is built on first use. Bytes below 0x80 and from 0xA0
 * up equal their Unicode code points, so only the middle range needs a lookup. UTF-8 conversion in
 * both directions works one character at a time through these tables, and input that cannot be
 * mapped or is malformed becomes '?'.
 */
#include "core/text/code_page.h"

#include <array>
#include <cstdint>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vl::cp1252 {
namespace {

// 0x80-0x9F; 0 marks a byte the code page leaves undefined.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The table starts as identity. It then lowers a-z and 0xE0-0xFE by 32, except 0xF7 (÷), and adds
// the four letters whose capitals lie in 0x80-0x9F.
constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 32);
  t[0x9A] = 0x8A;  // š
  t[0x9C] = 0x8C;  // œ
  t[0x9E] = 0x8E;  // ž
  t[0xFF] = 0x9F;  // ÿ
  for (int c = 0xE0; c <= 0xFE; ++c) {
    if (c != 0xF7) t[c] = static_cast<unsigned char>(c - 32);  // not ÷
  }
  return t;
}

constexpr std::array<unsigned char, 256> kUpper = MakeUpperTable();

// Built once on first use. A zero entry maps its control character U+0080+i back to the same byte,
// so ToUnicode and ByteFromUnicode round-trip all 256 bytes.
const std::unordered_map<char32_t, unsigned char>& HighReverse() {
  static const auto map = [] {
    std::unordered_map<char32_t, unsigned char> m;
    for (int i = 0; i < 32; ++i) {
      const char32_t u = kHighControls[i] ? kHighControls[i] : char32_t(0x80 + i);
      m.emplace(u, static_cast<unsigned char>(0x80 + i));
    }
    return m;
  }();
  return map;
}

// Gives -1 when the code page has no byte for ch, for example U+0080, whose byte stands for
// another character.
int ByteFromUnicode(char32_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int>(ch);
  const auto& high = HighReverse();
  const auto it = high.find(ch);
  return it == high.end() ? -1 : it->second;
}

// Writes at most three bytes; the only caller passes values from ToUnicode, which are never above
// U+FFFF.
void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// The base letter of each Windows-1252 letter from 0xC0 on, upper-cased.
constexpr std::array<char, 64> kBaseLetters = {
    'A', 'A', 'A', 'A', 'A', 'A', '\xC6', 'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',
    '\xD0', 'N', 'O', 'O', 'O', 'O', 'O', '\xD7', '\xD8', 'U', 'U', 'U', 'U', 'Y', '\xDE', '\xDF',
    'A', 'A', 'A', 'A', 'A', 'A', '\xC6', 'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',
    '\xD0', 'N', 'O', 'O', 'O', 'O', 'O', '\xF7', '\xD8', 'U', 'U', 'U', 'U', 'Y', '\xDE', 'Y'};

}  // namespace

char ToUpper(char c) { return static_cast<char>(kUpper[static_cast<unsigned char>(c)]); }

// Bytes from 0xC0 up index kBaseLetters at b - 0xC0. Below that the result is plain upper case, so
// 'š' gives 'Š' and keeps its accent.
char UpperBaseLetter(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 0xC0) return kBaseLetters[b - 0xC0];
  return ToUpper(c);
}

std::string UpperWithoutAccents(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperBaseLetter(c);
  return out;
}

bool IsLetter(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= 0xC0 && b != 0xD7 && b != 0xF7) || b == 0x8A ||
         b == 0x8C || b == 0x8E || b == 0x9A || b == 0x9C || b == 0x9E || b == 0x9F;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  UpperInPlace(out);
  return out;
}

// Writing in place works because each byte is read before the same position is written.
void UpperInPlace(std::string& text) { UpperInto(text, text.data()); }

void UpperInto(std::string_view text, char* out) {
  const char* in = text.data();
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i beforeA = _mm_set1_epi8('a' - 1);
  const __m128i afterZ = _mm_set1_epi8('z' + 1);
  const __m128i caseBit = _mm_set1_epi8(0x20);
  // Sixteen bytes at a time. A block with any byte above 0x7F goes through the table byte by byte.
  // Otherwise the bytes strictly between 'a' - 1 and 'z' + 1 lose 0x20: 'g' (0x67) becomes 'G'
  // (0x47).
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    if (_mm_movemask_epi8(v) != 0) {  // a byte above 0x7F: the table decides
      for (std::size_t k = i; k < i + 16; ++k) out[k] = ToUpper(in[k]);
      continue;
    }
    // The signed byte compares are exact here, because the block holds no byte above 0x7F.
    const __m128i lower = _mm_and_si128(_mm_cmpgt_epi8(v, beforeA), _mm_cmplt_epi8(v, afterZ));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_sub_epi8(v, _mm_and_si128(lower, caseBit)));
  }
#endif
  // Handles the tail of fewer than sixteen bytes, or the whole text without SSE2.
  for (; i < text.size(); ++i) out[i] = ToUpper(in[i]);
}

char32_t ToUnicode(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char16_t u = kHighControls[byte - 0x80];
  return u ? char32_t(u) : char32_t(byte);
}

bool Represents(char32_t ch) { return ByteFromUnicode(ch) >= 0; }

char FromUnicode(char32_t ch) {
  const int b = ByteFromUnicode(ch);
  return b < 0 ? '?' : static_cast<char>(b);
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte sets the number of continuation bytes: 110xxxxx gives 1, 1110xxxx gives 2,
    // 11110xxx gives 3. A stray continuation byte, or a lead from 0xF8 up, gives -1.
    const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // The text counts as truncated when the last continuation byte would lie past its end.
    const bool truncated = extra > 0 && i + static_cast<std::size_t>(extra) >= utf8.size();
    if (extra < 0 || truncated) {
      out += '?';
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits, 0x3F >> extra (five, four or three bits). 'é' as C3 A9
    // gives 0x03 << 6 | 0x29 = 0xE9.
    char32_t u = extra == 0 ? b : (b & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cb = static_cast<unsigned char>(utf8[i + k]);
      if ((cb & 0xC0) != 0x80) { ok = false; break; }
      u = (u << 6) | (cb & 0x3F);
    }
    // Only the lead byte is replaced and skipped; the next byte is decoded afresh.
    if (!ok) {
      out += '?';
      ++i;
      continue;
    }
    // A valid character outside the code page becomes '?' through FromUnicode.
    out += FromUnicode(u);
    i += extra + 1;
  }
  return out;
}

}  // namespace vl::cp1252
