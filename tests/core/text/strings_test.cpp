/*
 * Checks the string helpers. CountOccurrences and FindOccurrence scan for a pattern without
 * overlapping matches and can ignore letter case. ReplaceAll, RemoveSpaces and StripBrackets
 * change the caller's string and also return it, and TrimBlanks cuts spaces at both ends. The
 * in-place helpers are checked for both the returned text and the caller's string afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/text/app_error.h"
#include "core/text/strings.h"

namespace vl {
namespace {

struct CountCase {
  const char* name;
  std::string text, pattern;
  bool ignoreCase;
  // The count comes back as a double and is compared exactly.
  double expected;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class CountOccurrencesTest : public testing::TestWithParam<CountCase> {};

TEST_P(CountOccurrencesTest, Counts) {
  const CountCase& c = GetParam();
  EXPECT_EQ(CountOccurrences(c.text, c.pattern, c.ignoreCase), c.expected);
}

// The scan resumes after each match, so aaaa holds aa twice and aaa holds it once. An empty
// pattern, or one longer than the text, counts 0. Ignoring case also folds the code page's
// accented letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountOccurrencesTest,
    testing::Values(CountCase{"EmptyText", "", "x", false, 0}, CountCase{"Absent", "abc", "x", false, 0},
                    CountCase{"NoOverlapEven", "aaaa", "aa", false, 2},
                    CountCase{"NoOverlapOdd", "aaa", "aa", false, 1}, CountCase{"Pipes", "a|b|c", "|", false, 2},
                    CountCase{"CaseCounts", "Aba", "a", false, 1}, CountCase{"IgnoreCase", "AbA", "a", true, 2},
                    // é and É in the code page
                    CountCase{"IgnoreCaseCodePage", "\xE9\xC9", "\xE9", true, 2},
                    CountCase{"EmptyPattern", "abc", "", false, 0},
                    CountCase{"EmptyPatternIgnoreCase", "abc", "", true, 0},
                    CountCase{"PatternLongerThanText", "ab", "abc", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct FindCase {
  const char* name;
  int occurrence;
  std::string text, pattern;
  bool ignoreCase;
  int expected;
};
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindOccurrenceTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindOccurrenceTest, Finds) {
  const FindCase& c = GetParam();
  EXPECT_EQ(FindOccurrence(c.occurrence, c.text, c.pattern, c.ignoreCase), c.expected);
}

// Positions are 1-based, with 0 for none: the 2nd blank of "a b c" is at 4. Occurrence -1 asks for
// the last match. Any other value below 1, or past the number of matches, gives 0, all the way
// from INT_MIN to INT_MAX. Matches do not overlap, so the 2nd aa in aaaa starts at 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindOccurrenceTest,
    testing::Values(FindCase{"FirstBlank", 1, "a b c", " ", false, 2},
                    FindCase{"SecondBlank", 2, "a b c", " ", false, 4},
                    FindCase{"LastBlank", -1, "a b c", " ", false, 4},
                    FindCase{"PastTheLast", 3, "a b c", " ", false, 0},
                    FindCase{"OccurrenceZero", 0, "a b c", " ", false, 0},
                    FindCase{"OccurrenceMinusTwo", -2, "a b c", " ", false, 0},
                    FindCase{"OccurrenceFarBelow", INT_MIN, "a b c", " ", false, 0},
                    FindCase{"OccurrenceFarAbove", INT_MAX, "a b c", " ", false, 0},
                    FindCase{"LastOfNone", -1, "abc", " ", false, 0},
                    FindCase{"NoOverlap", 2, "aaaa", "aa", false, 3},
                    FindCase{"NoOverlapPastEnd", 3, "aaaa", "aa", false, 0},
                    FindCase{"CaseCounts", 2, "AbA", "a", false, 0},
                    FindCase{"IgnoreCase", 2, "AbA", "a", true, 3},
                    FindCase{"LastIgnoreCase", -1, "aBcb", "B", true, 4},
                    FindCase{"EmptyPattern", 1, "abc", "", false, 0},
                    FindCase{"EmptyPatternLast", -1, "abc", "", false, 0},
                    FindCase{"EmptyText", 1, "", " ", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Positions must fit a signed 16-bit integer. A blank after 32766 x's is at 32767; one more x
// moves it to 32768, which throws Overflow.
TEST(FindOccurrence, PositionsUpTo32767FitAndLaterOnesOverflow) {
  const std::string fits = std::string(32766, 'x') + " ";
  EXPECT_EQ(FindOccurrence(1, fits, " "), 32767);
  const std::string beyond = std::string(32767, 'x') + " ";
  try {
    FindOccurrence(1, beyond, " ");
    FAIL() << "no error for position 32768";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), err::Overflow);
  }
}

struct ReplaceCase {
  const char* name;
  std::string text, find, replacement, expected;
};
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class ReplaceAllTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllTest, ReplacesInTheCallersText) {
  const ReplaceCase& c = GetParam();
  std::string text = c.text;
  EXPECT_EQ(ReplaceAll(text, c.find, c.replacement), c.expected);
  // The string passed by reference must hold the same result as the return value.
  EXPECT_EQ(text, c.expected);
}

// Traced: a-b-c becomes a--b-c, then a---b-c. For aAa the first step gives xAa and the second
// gives xAx; the third finds no exact a, so the text stays xAx. An empty find leaves the text
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllTest,
    testing::Values(
        // Two steps, each replacing the first dash of the current text.
        ReplaceCase{"ReplacementHoldsFind", "a-b-c", "-", "--", "a---b-c"},
        ReplaceCase{"NothingToReplace", "abc", "[", " ", "abc"},
        ReplaceCase{"ToEmpty", "a]b]]", "]", "", "ab"},
        ReplaceCase{"LongerFind", "one, two, three", ", ", ";", "one;two;three"},
        // Three steps counted regardless of case, two exact matches: stops.
        ReplaceCase{"StepsOutnumberExactMatches", "aAa", "a", "x", "xAx"},
        ReplaceCase{"EmptyFind", "abc", "", "x", "abc"}, ReplaceCase{"EmptyText", "", "-", "--", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct EditCase {
  const char* name;
  // Holds the helper under test as a plain function pointer, so one table can hold several helpers
  // with the same signature.
  std::string (*edit)(std::string&);
  std::string text, expected;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class InPlaceEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(InPlaceEditTest, ChangesTheCallersText) {
  const EditCase& c = GetParam();
  std::string text = c.text;
  EXPECT_EQ(c.edit(text), c.expected);
  EXPECT_EQ(text, c.expected);
}

// RemoveSpaces drops only the space character, keeping tabs and line feeds. StripBrackets turns
// each [ into a blank and drops each ], so [[x]] becomes two blanks and x.
INSTANTIATE_TEST_SUITE_P(
    Cases, InPlaceEditTest,
    testing::Values(EditCase{"RemoveSpaces", RemoveSpaces, " a b ", "ab"},
                    EditCase{"RemoveSpacesKeepsTabs", RemoveSpaces, "a\tb c\n", "a\tbc\n"},
                    EditCase{"RemoveSpacesNoBlank", RemoveSpaces, "abc", "abc"},
                    EditCase{"RemoveSpacesOnlyBlanks", RemoveSpaces, "   ", ""},
                    // The opening bracket becomes a blank, so two blanks follow the 'a'.
                    EditCase{"StripBrackets", StripBrackets, "a [b] c", "a  b c"},
                    EditCase{"StripBracketsNone", StripBrackets, "abc", "abc"},
                    EditCase{"StripBracketsNested", StripBrackets, "[[x]]", "  x"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the space character is cut, so tabs at the ends stay. All-space or empty text gives "".
TEST(TrimBlanks, RemovesSpacesAtBothEndsOnly) {
  EXPECT_EQ(TrimBlanks("  a b  "), "a b");
  EXPECT_EQ(TrimBlanks("\ta\t"), "\ta\t");
  EXPECT_EQ(TrimBlanks("    "), "");
  EXPECT_EQ(TrimBlanks(""), "");
}

}  // namespace
}  // namespace vl
