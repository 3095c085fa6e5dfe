/*
 * Checks the mapping of Unicode text to Windows-1252. NearestCharacter classes one character as
 * Exact, Near with a close byte, Dropped, or Unknown with '?'. CodePageMapper sends UTF-8 text
 * through that mapping and keeps running counts over every call to Map on the same mapper.
 * CodePageLoss turns those counts into a message, or into an empty string when too little is lost.
 */
#include "import/code_page_mapping.h"

#include <gtest/gtest.h>

namespace vl::import {
namespace {

struct NearestCase {
  const char* name;
  char32_t ch;
  Nearest::Kind kind;
  char byte;
};
void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.name; }

class NearestTest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestTest, MapsToTheCodePage) {
  const NearestCase& c = GetParam();
  const Nearest n = NearestCharacter(c.ch);
  EXPECT_EQ(n.kind, c.kind);
  // A dropped character writes no byte, so its byte field is not compared.
  if (c.kind != Nearest::Kind::Dropped) {
    EXPECT_EQ(n.byte, c.byte);
  }
}

using K = Nearest::Kind;
const NearestCase kCases[] = {
    {"AsciiLetter", U'A', K::Exact, 'A'},
    {"LatinOneAcute", U'\u00E9', K::Exact, '\xE9'},
    {"EuroSignInTheHighControls", U'\u20AC', K::Exact, '\x80'},
    {"EmDashExact", U'\u2014', K::Exact, '\x97'},
    {"RightSingleQuoteExact", U'\u2019', K::Exact, '\x92'},
    {"SCaronExact", U'\u0160', K::Exact, '\x8A'},
    {"AMacronToA", U'\u0101', K::Near, 'a'},
    {"LStrokeToL", U'\u0141', K::Near, 'L'},
    {"HDotBelowToH", U'\u1E25', K::Near, 'h'},
    {"HyphenToMinus", U'\u2010', K::Near, '-'},
    {"ThinSpaceToBlank", U'\u2009', K::Near, ' '},
    {"ModifierApostrophe", U'\u02BC', K::Near, '\''},
    {"HorizontalBarToEmDash", U'\u2015', K::Near, '\x97'},
    {"CombiningAcuteDropped", U'\u0301', K::Dropped, 0},
    {"ZeroWidthSpaceDropped", U'\u200B', K::Dropped, 0},
    {"HebrewPointDropped", U'\u05B8', K::Dropped, 0},
    {"HebrewLetterUnknown", U'\u05D0', K::Unknown, '?'},
    {"GreekLetterUnknown", U'\u03BB', K::Unknown, '?'},
    {"CjkUnknown", U'\u4E2D', K::Unknown, '?'},
};

INSTANTIATE_TEST_SUITE_P(Characters, NearestTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodePageMapper, MapsAndCounts) {
  CodePageMapper mapper;
  // "Caf\u00E9 \u0100b e\u0301 \u05D0 \u2014"
  EXPECT_EQ(mapper.Map("Caf\xC3\xA9 \xC4\x80" "b e\xCC\x81 \xD7\x90 \xE2\x80\x94"), "Caf\xE9 Ab e ? \x97");
  EXPECT_EQ(mapper.MappedToNearest(), 1u);
  EXPECT_EQ(mapper.Dropped(), 1u);
  EXPECT_EQ(mapper.Unknown(), 1u);
  // NotInCodePage is the sum of the near, dropped and unknown counts: 1 + 1 + 1.
  EXPECT_EQ(mapper.NotInCodePage(), 3u);
}

TEST(CodePageMapper, BrokenUtf8BecomesQuestionMarks) {
  CodePageMapper mapper;
  // A lead byte cut off at the end becomes one '?', and a stray 0xFF becomes one '?'.
  EXPECT_EQ(mapper.Map("a\xC3"), "a?");
  EXPECT_EQ(mapper.Map("\xFF" "b"), "?b");
  // The two unknown characters come from separate Map calls, so the counts carry over between
  // calls.
  EXPECT_EQ(mapper.Unknown(), 2u);
}

TEST(CodePageMapper, FourByteCharacterIsUnknown) {
  CodePageMapper mapper;
  // A four-byte sequence gives a single '?' for the whole character.
  EXPECT_EQ(mapper.Map("\xF0\x9F\x98\x80!"), "?!");
}

TEST(CodePageMapper, CountsTheCharactersTheTextLoses) {
  CodePageMapper mapper;
  // "\u0100b\u2010\u2009\u05D0\u00E9\u0159\u0101": a letter near, a dash and a blank near (nothing
  // lost), Hebrew unknown, é exact, then ř and ā near again.
  mapper.Map("\xC4\x80" "b\xE2\x80\x90\xE2\x80\x89\xD7\x90\xC3\xA9\xC5\x99\xC4\x81");
  EXPECT_EQ(mapper.Characters(), 8u);
  // Letters mapped to a near byte count as lost, but the near dash and blank do not. Ā, alef, ř
  // and ā make four.
  EXPECT_EQ(mapper.Lost(), 4u);
  // Each lost character is listed once in UTF-8, followed by a blank.
  EXPECT_EQ(mapper.LostSamples(), "\xC4\x80 \xD7\x90 \xC5\x99 \xC4\x81 ");
}

std::string Repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// A Czech verse ("Na po\u010D\u00E1tku stvo\u0159il B\u016Fh nebe a zemi") over and over.
const std::string kCzech = "Na po\xC4\x8D\xC3\xA1tku stvo\xC5\x99il B\xC5\xAFh nebe a zemi. ";

TEST(CodePageLoss, SaysWhatATextThatLosesLettersLoses) {
  CodePageMapper mapper;
  mapper.Map(Repeated(kCzech, 50));
  const std::string message = CodePageLoss(mapper, "the text of CzeFake");
  EXPECT_NE(message.find("the text of CzeFake cannot be written in Windows-1252"), std::string::npos) << message;
  // á is exact in the code page, but č, ř and ů are not: 3 per verse × 50 verses = 150.
  EXPECT_NE(message.find("150 of its"), std::string::npos) << message;
  EXPECT_NE(message.find("\xC4\x8D \xC5\x99 \xC5\xAF"), std::string::npos) << message;
}

TEST(CodePageLoss, NoneForATextWithARareNearLetterOrAnyDashes) {
  CodePageMapper mapper;
  // One 'ā' in some 1650 characters, and dashes of every width.
  mapper.Map(Repeated("In the beginning God created the heaven\xE2\x80\x90" "and the earth. ", 30) + "\xC4\x81");
  EXPECT_EQ(CodePageLoss(mapper, "the text of KjvLike"), "");
  // The same mapper now holds four ā in total, and that is enough for a message.
  mapper.Map("\xC4\x81\xC4\x81\xC4\x81");
  EXPECT_NE(CodePageLoss(mapper, "the text of KjvLike"), "");
}

}  // namespace
}  // namespace vl::import
