/*
 * Tests the cp1252 conversions between Windows-1252 bytes, Unicode code points and UTF-8, together
 * with its upper-casing and letter test. Every one of the 256 bytes must map to a code point the
 * code page represents and come back unchanged. That includes undefined bytes such as 0x81, which
 * map to the code point of the same number. Text outside the code page, and malformed UTF-8,
 * become '?', one per character or bad sequence, with the bytes that follow kept. Upper-casing
 * works byte by byte and changes only letters whose capital is also in the code page.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/code_page.h"

namespace vl {
namespace {

std::string AllBytes() {
  std::string bytes;
  // All 256 values in order, NUL included, which std::string stores like any other char.
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

TEST(CodePage, EveryByteSurvivesUnicodeAndBack) {
  for (int b = 0; b < 256; ++b) {
    // Tags any failure with the byte being checked.
    SCOPED_TRACE(b);
    const char32_t u = cp1252::ToUnicode(static_cast<unsigned char>(b));
    EXPECT_TRUE(cp1252::Represents(u));
    EXPECT_EQ(static_cast<unsigned char>(cp1252::FromUnicode(u)), b);
  }
}

TEST(CodePage, EveryByteSurvivesUtf8AndBack) {
  const std::string bytes = AllBytes();
  // The round trip must keep all 256 bytes, undefined ones too.
  EXPECT_EQ(cp1252::FromUtf8(cp1252::ToUtf8(bytes)), bytes);
}

TEST(CodePage, HighBytesAreTheirRealCharacters) {
  EXPECT_EQ(cp1252::ToUnicode(0x80), U'\u20AC');  // €
  EXPECT_EQ(cp1252::ToUnicode(0x92), U'\u2019');  // ’
  EXPECT_EQ(cp1252::ToUnicode(0x96), U'\u2013');  // –
  EXPECT_EQ(cp1252::ToUnicode(0x9F), U'\u0178');  // Ÿ
  EXPECT_EQ(cp1252::ToUnicode(0xE9), U'\u00E9');  // é
  EXPECT_EQ(cp1252::ToUnicode(0x81), U'\u0081');  // undefined in the code page
  // The literal is split so the hex escape \x80 cannot swallow the 'a' after it.
  EXPECT_EQ(cp1252::ToUtf8("\x80" "a\xE9"), "\xE2\x82\xAC" "a\xC3\xA9");
  EXPECT_EQ(cp1252::FromUtf8("\xE2\x80\x9C" "x\xE2\x80\x9D"), "\x93x\x94");
}

struct UpperCase {
  const char* name;
  char in, out;
};
void PrintTo(const UpperCase& c, std::ostream* os) { *os << c.name; }

class UpperTest : public testing::TestWithParam<UpperCase> {};

TEST_P(UpperTest, FollowsTheCodePage) {
  EXPECT_EQ(cp1252::ToUpper(GetParam().in), GetParam().out);
  // The one-character ToUpper and the string Upper must agree on every case.
  EXPECT_EQ(cp1252::Upper(std::string(1, GetParam().in)), std::string(1, GetParam().out));
}

// 0xFF goes to 0x9F, outside the 0xC0–0xFE block of capitals. ß and µ stay, because their capitals
// are not in the code page, and the division sign is not a letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpperTest,
    testing::Values(UpperCase{"Ascii", 'a', 'A'}, UpperCase{"AsciiUpper", 'Z', 'Z'}, UpperCase{"Digit", '1', '1'},
                    UpperCase{"EAcute", '\xE9', '\xC9'}, UpperCase{"SCaron", '\x9A', '\x8A'},
                    UpperCase{"YDiaeresis", '\xFF', '\x9F'}, UpperCase{"Ae", '\xE6', '\xC6'},
                    UpperCase{"Oe", '\x9C', '\x8C'}, UpperCase{"ZCaron", '\x9E', '\x8E'},
                    UpperCase{"Thorn", '\xFE', '\xDE'}, UpperCase{"SharpSUnchanged", '\xDF', '\xDF'},
                    UpperCase{"DivisionUnchanged", '\xF7', '\xF7'}, UpperCase{"MicroUnchanged", '\xB5', '\xB5'},
                    UpperCase{"UpperEAcuteUnchanged", '\xC9', '\xC9'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CodePage, LettersAreTheAlphabetsLettersOnly) {
  // The prefix µ, the right quote 0x92, no-break space 0xA0 and the euro sign are not letters,
  // though they lie among the high bytes.
  for (char c : std::string("aZ\xE9\xC9\x8A\x9A\x9C\x9F\xDF\xFF")) EXPECT_TRUE(cp1252::IsLetter(c)) << int(c);
  for (char c : std::string("09 .'-\xD7\xF7\xB5\x92\xA0\x80")) EXPECT_FALSE(cp1252::IsLetter(c)) << int(c);
}

TEST(CodePage, UpperInPlaceChangesEveryCharacter) {
  std::string text = "gen\xE8se \xFF";
  cp1252::UpperInPlace(text);
  // Only the letters change. The blank stays as it is.
  EXPECT_EQ(text, "GEN\xC8SE \x9F");
}

struct OutsideCase {
  const char* name;
  // The UTF-8 input and the code-page bytes expected from it.
  std::string utf8, expected;
};
void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }

class OutsideTest : public testing::TestWithParam<OutsideCase> {};

TEST_P(OutsideTest, BecomesQuestionMark) { EXPECT_EQ(cp1252::FromUtf8(GetParam().utf8), GetParam().expected); }

// A whole 2-, 3- or 4-byte sequence for a character the code page lacks becomes one '?'. A lone or
// unfinished sequence byte, and 0xFF, each become one '?'.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutsideTest,
    testing::Values(OutsideCase{"Cjk", "a\xE4\xB8\xAD" "b", "a?b"},
                    OutsideCase{"Emoji", "\xF0\x9F\x98\x80", "?"},
                    OutsideCase{"Cyrillic", "\xD0\x96", "?"},
                    OutsideCase{"TruncatedSequence", "x\xC3", "x?"},
                    OutsideCase{"BadContinuation", "\xC3(", "?("},
                    OutsideCase{"LoneContinuation", "\x80" "a", "?a"},
                    OutsideCase{"InvalidLeadByte", "\xFF", "?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CodePage, CharactersOutsideTheCodePage) {
  EXPECT_FALSE(cp1252::Represents(U'\u4E2D'));
  EXPECT_EQ(cp1252::FromUnicode(U'\u4E2D'), '?');
  EXPECT_EQ(cp1252::FromUnicode(U'\U0001F600'), '?');
  // U+0100 is the first code point past Latin-1, and the code page has no character for it.
  EXPECT_EQ(cp1252::FromUnicode(U'\u0100'), '?');
}

}  // namespace
}  // namespace vl
