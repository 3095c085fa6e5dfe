#include "import/utf8_book_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/utf8_text.h"

namespace vl::import {
namespace {

struct Utf8NameCase {
  const char* name;
  std::string localized;  // as SWORD's locale gives it
  std::string typed;
};
void PrintTo(const Utf8NameCase& c, std::ostream* os) { *os << c.name; }

class TypedUtf8BookNameTest : public ::testing::TestWithParam<Utf8NameCase> {};

TEST_P(TypedUtf8BookNameTest, LettersAndDigitsOfAnyScript) {
  EXPECT_EQ(TypedUtf8BookName(GetParam().localized), GetParam().typed);
}

const Utf8NameCase kUtf8Names[] = {
    {"LatinKeptWhole", "G\xC3\xA9nesis", "G\xC3\xA9nesis"},
    {"BlankAndDotLeftOut", "1. Mose", "1Mose"},
    {"CzechLettersOutsideTheCodePage", "Soudc\xC5\xAF", "Soudc\xC5\xAF"},
    // 'Ιωάννης Α΄': the Greek numeral sign is no letter.
    {"GreekWithItsNumeralSign", "\xCE\x99\xCF\x89\xCE\xAC\xCE\xBD\xCE\xBD\xCE\xB7\xCF\x82 \xCE\x91\xCD\xB4",
     "\xCE\x99\xCF\x89\xCE\xAC\xCE\xBD\xCE\xBD\xCE\xB7\xCF\x82\xCE\x91"},
    // 'Иоанна'.
    {"Cyrillic", "\xD0\x98\xD0\xBE\xD0\xB0\xD0\xBD\xD0\xBD\xD0\xB0", "\xD0\x98\xD0\xBE\xD0\xB0\xD0\xBD\xD0\xBD\xD0\xB0"},
    // 'שמואל א׳': the geresh is punctuation, the letters stay in their order.
    {"HebrewGereshLeftOut", "\xD7\xA9\xD7\x9E\xD7\x95\xD7\x90\xD7\x9C \xD7\x90\xD7\xB3",
     "\xD7\xA9\xD7\x9E\xD7\x95\xD7\x90\xD7\x9C\xD7\x90"},
    // 'בְּרֵאשִׁית' with its vowel points: marks go with their letters.
    {"HebrewPointsKept", "\xD7\x91\xD6\xB0\xD6\xBC\xD7\xA8", "\xD7\x91\xD6\xB0\xD6\xBC\xD7\xA8"},
    // Sixteen Greek letters: cut after fifteen characters, never inside one.
    {"CutAtFifteenCharacters", "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5"
                               "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB6",
     "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4"
     "\xCE\xB5"},
    {"ArabicIndicDigitKept", "\xD9\xA1 \xD9\x85\xD9\x84\xD9\x88\xD9\x83", "\xD9\xA1\xD9\x85\xD9\x84\xD9\x88\xD9\x83"},
    {"InvalidByteIsNoLetter", "Ma\xFFrk", "Mark"},
};

INSTANTIATE_TEST_SUITE_P(Names, TypedUtf8BookNameTest, ::testing::ValuesIn(kUtf8Names),
                         [](const auto& info) { return std::string(info.param.name); });

// 'Ιωάννης', 'Ιούδας', 'ΙΩΆΝΝΗΣ Α': upper and lower case alike in Greek.
const std::string kJohn = "\xCE\x99\xCF\x89\xCE\xAC\xCE\xBD\xCE\xBD\xCE\xB7\xCF\x82";
const std::string kJude = "\xCE\x99\xCE\xBF\xCF\x8D\xCE\xB4\xCE\xB1\xCF\x82";
const std::string kFirstJohnUpper = "\xCE\x99\xCE\xA9\xCE\x86\xCE\x9D\xCE\x9D\xCE\x97\xCE\xA3\xCE\x91";

TEST(Utf8BookNames, LookupIgnoresLetterCaseInAnyScript) {
  const std::vector<std::string> names{kJohn, kJude};
  EXPECT_EQ(FirstUtf8BookBeginningWith(names, "\xCE\xB9\xCF\x89"), 0);  // 'ιω'
  EXPECT_EQ(FirstUtf8BookBeginningWith(names, " \xCE\x99\xCE\x9F "), 1);  // ' ΙΟ '
  EXPECT_EQ(FirstUtf8BookBeginningWith(names, "\xCE\xB9\xCE\xB1"), -1);
}

// The reader takes a UTF-8 name typed whole before any name it begins, so
// only a name equal to an earlier one, letter case aside, is out of reach.
TEST(Utf8BookNames, OnlyANameEqualToAnEarlierOneIsShadowed) {
  EXPECT_EQ(ShadowedUtf8BookNames({kJohn, kJude}), "");
  EXPECT_EQ(ShadowedUtf8BookNames({kFirstJohnUpper, kJohn}), "");
  const std::string kings = "\xD7\x9E\xD7\x9C\xD7\x90\xD7\x9B\xD7\x99\xD7\x9D\xD7\x90";  // 'מלאכיםא'
  const std::string malachi = "\xD7\x9E\xD7\x9C\xD7\x90\xD7\x9B\xD7\x99";                 // 'מלאכי'
  EXPECT_EQ(ShadowedUtf8BookNames({kings, malachi}), "");
  EXPECT_EQ(FirstUtf8BookBeginningWith({kings, malachi}, malachi), 1);
  const std::string johnUpper = "\xCE\x99\xCE\xA9\xCE\x86\xCE\x9D\xCE\x9D\xCE\x97\xCE\xA3";  // 'ΙΩΆΝΝΗΣ'
  EXPECT_EQ(ShadowedUtf8BookNames({kJohn, johnUpper}), johnUpper + " (by " + kJohn + ")");
}

TEST(Utf8BookNames, ShortestPrefixCountsLettersNotBytes) {
  const std::vector<std::string> names{kJohn, kJude};
  EXPECT_EQ(ShortestUtf8PrefixOf(names, 0, 2), "\xCE\x99\xCF\x89");      // 'Ιω'
  EXPECT_EQ(ShortestUtf8PrefixOf(names, 1, 3), "\xCE\x99\xCE\xBF\xCF\x8D");  // 'Ιού'
  // 'בְּר' then 'בְּא': a prefix never parts a letter from its points.
  const std::vector<std::string> pointed{"\xD7\x91\xD6\xB0\xD6\xBC\xD7\xA8", "\xD7\x91\xD6\xB0\xD6\xBC\xD7\x90"};
  EXPECT_EQ(ShortestUtf8PrefixOf(pointed, 1, 1), "\xD7\x91\xD6\xB0\xD6\xBC\xD7\x90");
}

TEST(Utf8Text, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(utf8::Sanitized("a\xFF" "b\xCE"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
  EXPECT_EQ(utf8::Sanitized("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // a surrogate
  EXPECT_EQ(utf8::Sanitized("\xE1\xBC\x80\xEF\xBF\xBD"), "\xE1\xBC\x80\xEF\xBF\xBD");
  EXPECT_EQ(utf8::Characters("\xCE\x95\xCE\xBD x"), 4u);
}

}  // namespace
}  // namespace vl::import
