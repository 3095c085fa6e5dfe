/*
 * Maps UTF-8 text to Windows-1252 bytes and counts how each character fared: exact, replaced by a
 * near character, dropped, or unknown. NearestCharacter decides for one code point. It tries the
 * exact byte first, then drops marks and invisible characters, then looks up base letters in two
 * range tables and a set of punctuation look-alikes. CodePageMapper::Map decodes the UTF-8 and
 * applies it, adding to member counters and to a short list of sample characters that were lost.
 */
#include "core/text/code_page_mapping.h"

#include "core/text/code_page.h"

namespace vl::cp1252 {
namespace {

// Base letters of Latin Extended-A (U+0100-U+017F); '?' where none.
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo??RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// Base letters of Latin Extended Additional (U+1E00-U+1EFF).
constexpr std::string_view kLatinExtendedAdditional =
    "AaBbBbBbCcDdDdDdDdDdEeEeEeEeEeFfGgHhHhHhHhHhIiIiKkKkKkLlLlLlLlMmMmMmNnNnNnNnOoOoOoOoPpPpRrRrRrRrSsSsSsSsSsTtTtTtTtUuUuUuUuUuVvVvWwWwWwWwWwXxXxYyZzZzZzhtwy??????AaAaAaAaAaAaAaAaAaAaAaAaEeEeEeEeEeEeEeEeIiIiOoOoOoOoOoOoOoOoOoOoOoOoUuUuUuUuUuUuUuYyYyYyYy??????";

}  // namespace

Nearest NearestCharacter(char32_t ch) {
  if (Represents(ch)) return {Nearest::Kind::Exact, FromUnicode(ch)};
  if ((ch >= 0x0300 && ch <= 0x036F) || (ch >= 0x200B && ch <= 0x200F) || ch == 0x2060 || ch == 0xFEFF ||
      (ch >= 0x0591 && ch <= 0x05C7 && ch != 0x05BE && ch != 0x05C0 && ch != 0x05C3 && ch != 0x05C6)) {
    return {Nearest::Kind::Dropped, 0};  // combining marks, invisible characters, Hebrew points
  }
  char c = '?';
  // Each string is indexed by the offset from its block's start. A '?' there means no base letter,
  // which ends as Unknown below.
  if (ch >= 0x0100 && ch <= 0x017F) c = kLatinExtendedA[ch - 0x0100];
  else if (ch >= 0x1E00 && ch <= 0x1EFF) c = kLatinExtendedAdditional[ch - 0x1E00];
  else if (ch >= 0x0180 && ch <= 0x024F) c = '?';
  else if (ch >= 0x2000 && ch <= 0x200A) c = ' ';
  else if (ch == 0x202F || ch == 0x205F || ch == 0x3000) c = ' ';
  else if ((ch >= 0x2010 && ch <= 0x2012) || ch == 0x2212 || ch == 0x02D7 || ch == 0x2027 || ch == 0x2043) c = '-';
  else if (ch == 0x2015) c = static_cast<char>(0x97);  // horizontal bar: em dash
  else if (ch == 0x02BC || ch == 0x02BB || ch == 0x02BE || ch == 0x02BF || ch == 0x02B9 || ch == 0x02C8 ||
           ch == 0x2032 || ch == 0x201B) c = '\'';
  else if (ch == 0x02BA || ch == 0x2033 || ch == 0x201F) c = '"';
  else if (ch == 0x2024) c = '.';
  else if (ch == 0x2044 || ch == 0x2215) c = '/';
  else if (ch == 0x2219 || ch == 0x22C5) c = static_cast<char>(0xB7);
  if (c == '?') return {Nearest::Kind::Unknown, '?'};
  return {Nearest::Kind::Near, c};
}

std::string CodePageMapper::Map(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++characters_;
      ++i;
      continue;
    }
    // Unlike FromUtf8, this has no case for a lead byte below 0x80, because that case is handled
    // above.
    const int extra = (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    char32_t u = 0;
    // All continuation bytes must lie inside the text.
    bool ok = extra > 0 && i + static_cast<std::size_t>(extra) < utf8.size();
    if (ok) {
      u = b & (0x3F >> extra);
      for (int k = 1; k <= extra; ++k) {
        const auto cb = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
        if ((cb & 0xC0) != 0x80) {
          ok = false;
          break;
        }
        u = (u << 6) | (cb & 0x3F);
      }
    }
    // Every character counts once in characters_, including malformed and dropped ones.
    ++characters_;
    if (!ok) {  // not UTF-8: one unknown character
      out += '?';
      ++unknown_;
      // Malformed bytes count as lost but add no sample.
      ++lost_;
      ++i;
      continue;
    }
    const std::string_view character = utf8.substr(i, static_cast<std::size_t>(extra) + 1);
    i += character.size();
    const Nearest n = NearestCharacter(u);
    switch (n.kind) {
      case Nearest::Kind::Exact: out += n.byte; break;
      case Nearest::Kind::Near:
        out += n.byte;
        ++near_;
        // Only a letter replacement is noted as lost; a near blank or punctuation mark is not.
        if (IsLetter(n.byte)) NoteLost(character);
        break;
      // A dropped character writes nothing, so the output can be shorter than the character count.
      case Nearest::Kind::Dropped: ++dropped_; break;
      case Nearest::Kind::Unknown:
        out += '?';
        ++unknown_;
        NoteLost(character);
        break;
    }
  }
  return out;
}

// Samples are distinct characters, each followed by a blank. Counting the blanks counts the
// samples, and at eight no more are added, while lost_ still counts every loss.
void CodePageMapper::NoteLost(std::string_view utf8Character) {
  ++lost_;
  constexpr std::size_t kSamples = 8;
  if (lostSamples_.find(utf8Character) != std::string::npos) return;
  std::size_t count = 0;
  for (char c : lostSamples_) count += c == ' ';
  if (count >= kSamples) return;
  lostSamples_ += utf8Character;
  lostSamples_ += ' ';
}

}  // namespace vl::cp1252
