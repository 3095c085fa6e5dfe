/*
 * Tests reading Strong's numbers from text and finding them inside definitions. ParseStrongsNumber
 * must accept a "strong:" prefix, lower-case letters and leading zeros, and ToString must write
 * the number without those zeros. FindStrongsNumbers must report each number's offset and length,
 * and the bytes it covers must parse back to the same number.
 */
#include <gtest/gtest.h>

#include "core/wordstudy/strongs_number.h"

namespace vl {
namespace {

struct ParseCase {
  const char* name;
  const char* text;
  std::string expected;  // empty: no number
};

class ParseStrongsNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseStrongsNumberTest, WritesItWithoutLeadingZeros) {
  const auto parsed = ParseStrongsNumber(GetParam().text);
  // A failed parse is compared as the empty string, matching the cases whose expected text is
  // empty.
  EXPECT_EQ(parsed ? parsed->ToString() : std::string(), GetParam().expected);
}

// Six digits pass here but the seven of TooLong are refused; H0 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseStrongsNumberTest,
    testing::Values(ParseCase{"ModuleLemma", "strong:H0430", "H430"}, ParseCase{"Greek", "G25", "G25"},
                    ParseCase{"LowerCase", "g05368", "G5368"}, ParseCase{"Zero", "H0", "H0"},
                    ParseCase{"OtherPrefix", "lemma.TR:agapao", ""}, ParseCase{"NoDigits", "H", ""},
                    ParseCase{"LetterAfter", "H12a", ""}, ParseCase{"OtherLanguage", "A430", ""},
                    ParseCase{"TooLong", "H1234567", ""}, ParseCase{"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

// The letter decides first and 'G' sorts before 'H', so any Greek number precedes any Hebrew one.
// Within a letter, values compare as numbers, so 9 comes before 10.
TEST(StrongsNumber, OrdersHebrewBeforeGreekByLetterThenByValue) {
  EXPECT_LT((StrongsNumber{'G', 5368}), (StrongsNumber{'H', 1}));
  EXPECT_LT((StrongsNumber{'H', 9}), (StrongsNumber{'H', 10}));
}

struct FindCase {
  const char* name;
  const char* text;
  std::vector<std::string> found;  // each number's text as written
};

class FindStrongsNumbersTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindStrongsNumbersTest, FindsNumbersThatStandAsWords) {
  const std::string text = GetParam().text;
  std::vector<std::string> found;
  for (const NumberInText& n : FindStrongsNumbers(text)) {
    found.push_back(text.substr(n.start, n.length));
    // The reported span must cover exactly the number, leading zeros included.
    EXPECT_EQ(ParseStrongsNumber(found.back()), n.number);
  }
  EXPECT_EQ(found, GetParam().found);
}

// A letter on either side, as in SH433 or H433a, or a lone H, gives no match. Trailing punctuation
// such as ';', ',', '.' or ')' ends a number.
INSTANTIATE_TEST_SUITE_P(
    Definitions, FindStrongsNumbersTest,
    testing::Values(FindCase{"Hebrew", "Plural of H433; gods", {"H433"}},
                    FindCase{"SeveralAndPunctuation", "as G2309 and G1014, or (G2372)", {"G2309", "G1014", "G2372"}},
                    FindCase{"LeadingZerosKept", "see H0157.", {"H0157"}},
                    FindCase{"AtBothEnds", "H1 G2", {"H1", "G2"}},
                    FindCase{"InsideWords", "SH433 H433a GH12 H", {}},
                    FindCase{"NoNumbers", "to love (in a social or moral sense)", {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vl
