/*
 * Tests the UTF-8 helpers against each other and against byte-by-byte stepping. Malformed
 * sequences must decode one byte at a time to U+FFFD. Well-formed characters must decode,
 * re-encode and count the same way. Sanitize must keep valid text byte for byte. StartsByStepping
 * builds the reference character boundaries from repeated Decode calls, so CharacterStart and
 * CharacterCount are checked against Decode rather than against hand-counted offsets. The
 * parameterised suites draw their cases from tables of named byte sequences, and those names
 * become the test names.
 */
#include "core/text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vl {
namespace {

// U+FFFD encoded in UTF-8. Sanitize writes one copy of it for every bad byte, so expected outputs
// are built by repeating it.
const std::string kReplacementBytes = "\xEF\xBF\xBD";

// Concatenates times copies of text; a count of zero gives the empty string.
std::string Repeat(const std::string& text, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

// The character starts of text by stepping from its beginning.
std::vector<std::size_t> StartsByStepping(std::string_view text) {
  std::vector<std::size_t> starts;
  // Relies on Decode returning a nonzero length at every position; a length of zero would keep pos
  // still and the loop would never end.
  for (std::size_t pos = 0; pos < text.size(); pos += utf8::Decode(text, pos).length) starts.push_back(pos);
  return starts;
}

// A named malformed byte sequence; the name only labels the test case.
struct BadBytes {
  const char* name;
  std::string bytes;
};
// Lets gtest print a case by its name instead of dumping the raw bytes.
void PrintTo(const BadBytes& c, std::ostream* os) { *os << c.name; }

class BadBytesTest : public testing::TestWithParam<BadBytes> {};

// Every position inside the sequence must be its own one-byte character, not only the first, so a
// bad lead never swallows the bytes after it. Hence the character count and the UTF-16 length both
// equal the byte count.
TEST_P(BadBytesTest, EachByteReadsAloneAsTheReplacementCharacter) {
  const std::string& bytes = GetParam().bytes;
  for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
    SCOPED_TRACE(pos);
    const utf8::Step step = utf8::Decode(bytes, pos);
    EXPECT_EQ(step.ch, utf8::kReplacement);
    EXPECT_EQ(step.length, 1u);
    EXPECT_EQ(utf8::CharacterStart(bytes, pos), pos);
  }
  EXPECT_FALSE(utf8::IsValid(bytes));
  EXPECT_EQ(utf8::CharacterCount(bytes), bytes.size());
  EXPECT_EQ(utf8::Utf16Length(bytes), bytes.size());
}

TEST_P(BadBytesTest, SanitizeReplacesThemAndKeepsWhatIsAround) {
  const std::string& bytes = GetParam().bytes;
  // Long ASCII runs before and after, so that the bad bytes fall inside the
  // eight-byte steps over ASCII.
  const std::string before = "In the beginning \xCE\xB1 ";
  const std::string after = " God \xD7\x90 created";
  // Sanitize must write one replacement per bad byte. For "\xE2\x82" the two bytes become two
  // copies of U+FFFD, and the Greek and Hebrew characters on either side stay as they were.
  const std::string sanitized = utf8::Sanitize(before + bytes + after);
  EXPECT_EQ(sanitized, before + Repeat(kReplacementBytes, bytes.size()) + after);
  EXPECT_TRUE(utf8::IsValid(sanitized));
  // The unsanitized input must still be judged invalid, so the valid result above comes from
  // Sanitize and not from the surrounding text.
  EXPECT_FALSE(utf8::IsValid(before + bytes + after));
}

// The cases cover stray continuations, leads cut off at the end, overlong forms, UTF-16
// surrogates, values past U+10FFFF, and bytes that never start a UTF-8 sequence.
INSTANTIATE_TEST_SUITE_P(
    Sequences, BadBytesTest,
    testing::Values(BadBytes{"LoneContinuation", "\x80"}, BadBytes{"TwoContinuations", "\xBF\x80"},
                    BadBytes{"TruncatedTwoBytes", "\xC3"}, BadBytes{"TruncatedThreeBytes", "\xE2\x82"},
                    BadBytes{"TruncatedFourBytes", "\xF0\x9F\x98"}, BadBytes{"OverlongNul", "\xC0\x80"},
                    BadBytes{"OverlongSlash", "\xC1\xAF"}, BadBytes{"OverlongThreeBytes", "\xE0\x80\xAF"},
                    BadBytes{"OverlongFourBytes", "\xF0\x8F\xBF\xBF"}, BadBytes{"Surrogate", "\xED\xA0\x80"},
                    BadBytes{"LowSurrogate", "\xED\xBF\xBF"}, BadBytes{"PastLastCodePoint", "\xF4\x90\x80\x80"},
                    BadBytes{"FiveByteLead", "\xF8\x88\x80\x80\x80"}, BadBytes{"LoneFF", "\xFF"},
                    BadBytes{"LoneFE", "\xFE"}),
    [](const testing::TestParamInfo<BadBytes>& info) { return std::string(info.param.name); });

// A well-formed character with its code point and its length in UTF-16 units: 1 up to U+FFFF, 2
// above.
struct GoodChar {
  const char* name;
  std::string bytes;
  char32_t ch;
  std::size_t utf16;
};
void PrintTo(const GoodChar& c, std::ostream* os) { *os << c.name; }

class GoodCharTest : public testing::TestWithParam<GoodChar> {};

// Checks both directions. Decode of the bytes gives ch, and Append of ch after an existing "x"
// gives "x" plus the bytes, so Append must add to the string rather than replace it.
TEST_P(GoodCharTest, DecodesAppendsAndCounts) {
  const GoodChar& c = GetParam();
  const utf8::Step step = utf8::Decode(c.bytes, 0);
  EXPECT_EQ(step.ch, c.ch);
  EXPECT_EQ(step.length, c.bytes.size());
  std::string appended = "x";
  utf8::Append(appended, c.ch);
  EXPECT_EQ(appended, "x" + c.bytes);
  EXPECT_TRUE(utf8::IsValid(c.bytes));
  EXPECT_EQ(utf8::Sanitize(c.bytes), c.bytes);
  EXPECT_EQ(utf8::CharacterCount(c.bytes), 1u);
  EXPECT_EQ(utf8::Utf16Length(c.bytes), c.utf16);
  // Every byte of the character, continuations included, must map back to offset 0.
  for (std::size_t pos = 0; pos < c.bytes.size(); ++pos) EXPECT_EQ(utf8::CharacterStart(c.bytes, pos), 0u) << pos;
}

// Cases sit at the edges of each encoding length and around the surrogate range. 0x80 and 0x800
// are the first two- and three-byte values, 0xD7FF and 0xE000 lie on either side of the
// surrogates, and 0x10FFFF is the last code point.
INSTANTIATE_TEST_SUITE_P(
    Characters, GoodCharTest,
    testing::Values(GoodChar{"Ascii", "A", U'A', 1}, GoodChar{"Nul", std::string(1, '\0'), 0, 1},
                    GoodChar{"FirstTwoByte", "\xC2\x80", 0x80, 1}, GoodChar{"EAcute", "\xC3\xA9", U'é', 1},
                    GoodChar{"GreekAlpha", "\xCE\xB1", U'α', 1}, GoodChar{"HebrewAlef", "\xD7\x90", U'א', 1},
                    GoodChar{"FirstThreeByte", "\xE0\xA0\x80", 0x800, 1},
                    GoodChar{"BeforeSurrogates", "\xED\x9F\xBF", 0xD7FF, 1},
                    GoodChar{"AfterSurrogates", "\xEE\x80\x80", 0xE000, 1},
                    GoodChar{"ReplacementWrittenOut", "\xEF\xBF\xBD", 0xFFFD, 1},
                    GoodChar{"Han", "\xE7\xA5\x9E", U'神', 1},
                    GoodChar{"Emoji", "\xF0\x9F\x98\x80", 0x1F600, 2},
                    GoodChar{"LastCodePoint", "\xF4\x8F\xBF\xBF", 0x10FFFF, 2}),
    [](const testing::TestParamInfo<GoodChar>& info) { return std::string(info.param.name); });

// Surrogates and values past U+10FFFF are not encoded; each one must produce exactly the three
// replacement bytes.
TEST(Utf8, AppendWritesTheReplacementForWhatIsNoCharacter) {
  for (const char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
    std::string out;
    utf8::Append(out, bad);
    // The cast makes a failing value show as a number in the message.
    EXPECT_EQ(out, kReplacementBytes) << static_cast<unsigned long>(bad);
  }
}

// Greek, pointed Hebrew, Cyrillic, Han and an emoji among long ASCII runs.
const std::string kMixed =
    "In the beginning was the Word: \xE1\xBC\x90\xCE\xBD \xE1\xBC\x80\xCF\x81\xCF\x87\xE1\xBF\x87 "
    "\xD7\x91\xD6\xB0\xD6\xBC\xD7\xA8\xD7\x90\xD7\xA9\xD7\x81\xD7\x99\xD7\xAA \xD0\x92 \xE7\xA5\x9E "
    "\xF0\x9F\x98\x80 and the Word was with God.";

// Valid text must pass through Sanitize unchanged, and CharacterCount must equal the number of
// starts found by stepping.
TEST(Utf8, ValidTextKeepsItsBytesAndCountsLikeStepping) {
  ASSERT_TRUE(utf8::IsValid(kMixed));
  EXPECT_EQ(utf8::Sanitize(kMixed), kMixed);
  const std::vector<std::size_t> starts = StartsByStepping(kMixed);
  EXPECT_EQ(utf8::CharacterCount(kMixed), starts.size());
  // The emoji is the one character past U+FFFF.
  EXPECT_EQ(utf8::Utf16Length(kMixed), starts.size() + 1);
}

// The three damaged runs sit between two copies of the mixed text, so some damaged bytes follow
// multi-byte characters.
TEST(Utf8, CharacterStartAgreesWithSteppingOverDamagedText) {
  // Continuation bytes after a complete character, a lead byte cut short by
  // another lead, and three continuations before a valid character.
  const std::string text = kMixed + "\xF0\x9F\x98\x80\x80\x80 \xE2\x82\xCE\xB1 \xBF\xBF\xBF\xE2\x82\xAC" + kMixed;
  const std::vector<std::size_t> starts = StartsByStepping(text);
  // For each byte offset, the expected start is the last stepping start at or before it. Because
  // next only ever moves forward, one pass over the text suffices.
  std::size_t next = 0;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    while (next + 1 < starts.size() && starts[next + 1] <= pos) ++next;
    EXPECT_EQ(utf8::CharacterStart(text, pos), starts[next]) << "byte " << pos;
  }
  // An offset equal to the text's size is returned as is, not moved back to the last character.
  EXPECT_EQ(utf8::CharacterStart(text, text.size()), text.size());
  EXPECT_EQ(utf8::CharacterCount(text), starts.size());
}

}  // namespace
}  // namespace vl
