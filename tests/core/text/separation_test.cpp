/*
 * Checks clsSeparation, which splits a phrase at every occurrence of a separator into fields
 * numbered from 1. MaxItems counts the fields, Item returns one and Items returns all of them.
 * Each case sets Separator before Phrase, since the split happens when the phrase is set.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/app_error.h"
#include "core/text/separation.h"

namespace vl {
namespace {

// Marks a case whose Item call must throw. The leading control byte keeps it apart from any real
// field text.
constexpr const char* kError9 = "\x01error 9";

struct FieldCase {
  const char* name;
  std::string separator, phrase;
  int maxItems;
  int index;
  std::string expected;  // kError9: subscript out of range
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class SeparationTest : public testing::TestWithParam<FieldCase> {};

TEST_P(SeparationTest, GivesTheField) {
  const FieldCase& c = GetParam();
  clsSeparation s;
  s.Separator(c.separator);
  s.Phrase(c.phrase);
  EXPECT_EQ(s.MaxItems(), c.maxItems);
  if (c.expected == kError9) {
    try {
      s.Item(c.index);
      FAIL() << "no error for field " << c.index;
    } catch (const AppError& e) {
      EXPECT_EQ(e.Number(), err::SubscriptOutOfRange);
      EXPECT_EQ(e.Description(), "Subscript out of range");
    }
    // The instance keeps its state.
    EXPECT_EQ(s.Phrase(), c.phrase);
    EXPECT_EQ(s.MaxItems(), c.maxItems);
  } else {
    EXPECT_EQ(s.Item(c.index), c.expected);
  }
}

// All fields at once are the fields one by one.
TEST_P(SeparationTest, ItemsAreEveryItemInOrder) {
  const FieldCase& c = GetParam();
  clsSeparation s;
  s.Separator(c.separator);
  s.Phrase(c.phrase);
  std::vector<std::string> oneByOne;
  // Fields run from 1 through MaxItems, so this loop collects every one.
  for (int i = 1; i <= s.MaxItems(); ++i) oneByOne.push_back(s.Item(i));
  EXPECT_EQ(s.Items(), oneByOne);
}

// n separators give n+1 fields, so AB|C||DEF has 4 fields with an empty third, and an empty phrase
// counts as one empty field. Past the count Item throws, except that the empty phrase answers ""
// even for field 7. Index 0 or below gives "". Matching is case-sensitive, blanks stay in their
// fields, and an empty separator keeps the phrase whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeparationTest,
    testing::Values(FieldCase{"Worked1", "|", "AB|C||DEF", 4, 1, "AB"},
                    FieldCase{"Worked2", "|", "AB|C||DEF", 4, 2, "C"},
                    FieldCase{"Worked3Empty", "|", "AB|C||DEF", 4, 3, ""},
                    FieldCase{"Worked4", "|", "AB|C||DEF", 4, 4, "DEF"},
                    FieldCase{"Worked5Error", "|", "AB|C||DEF", 4, 5, kError9},
                    FieldCase{"Three1", "|", "A|B|C", 3, 1, "A"}, FieldCase{"Three3", "|", "A|B|C", 3, 3, "C"},
                    FieldCase{"Three4Error", "|", "A|B|C", 3, 4, kError9},
                    FieldCase{"LeadingSeparator1", "|", "|A", 2, 1, ""},
                    FieldCase{"LeadingSeparator2", "|", "|A", 2, 2, "A"},
                    FieldCase{"TrailingSeparator1", "|", "A|", 2, 1, "A"},
                    FieldCase{"TrailingSeparator2", "|", "A|", 2, 2, ""},
                    FieldCase{"DoubleSeparator", "|", "A||C", 3, 2, ""},
                    FieldCase{"EmptyPhrase1", "|", "", 1, 1, ""},
                    FieldCase{"EmptyPhrase7", "|", "", 1, 7, ""},
                    FieldCase{"NoSeparator1", "|", "whole", 1, 1, "whole"},
                    FieldCase{"NoSeparator2Error", "|", "whole", 1, 2, kError9},
                    FieldCase{"BlanksBelongToFields", ";", "John 3:16; Acts 2:1", 2, 2, " Acts 2:1"},
                    FieldCase{"LetterCaseCounts", "x", "aXbxc", 2, 1, "aXb"},
                    FieldCase{"IndexZero", "|", "A|B", 2, 0, ""},
                    FieldCase{"IndexNegative", "|", "A|B", 2, -3, ""},
                    FieldCase{"EmptySeparator", "", "abc", 1, 1, "abc"}),
    [](const auto& info) { return std::string(info.param.name); });

// Before any Phrase the count is 0, and Item gives "" for any index without throwing.
TEST(Separation, NewInstanceHasNoFields) {
  const clsSeparation s;
  EXPECT_EQ(s.MaxItems(), 0);
  EXPECT_EQ(s.Separator(), "");
  EXPECT_EQ(s.Phrase(), "");
  EXPECT_EQ(s.Item(1), "");
  EXPECT_EQ(s.Item(5), "");
}

// Setting the separator alone does not split the stored phrase again. The count stays 2 until the
// next Phrase uses the comma.
TEST(Separation, ChangingTheSeparatorKeepsTheCount) {
  clsSeparation s;
  s.Separator("|");
  s.Phrase("a|b");
  s.Separator(",");
  EXPECT_EQ(s.MaxItems(), 2);
  EXPECT_EQ(s.Separator(), ",");
  s.Phrase("a,b,c");
  EXPECT_EQ(s.MaxItems(), 3);
  EXPECT_EQ(s.Item(3), "c");
}

TEST(Separation, EachPhraseReplacesTheLast) {
  clsSeparation s;
  s.Separator("|");
  s.Phrase("ALTAR|A place of sacrifice|Genesis 1:1;John 3:16");
  EXPECT_EQ(s.Item(3), "Genesis 1:1;John 3:16");
  s.Phrase("WORD|Speech");
  EXPECT_EQ(s.MaxItems(), 2);
  EXPECT_EQ(s.Item(2), "Speech");
  // The shorter phrase lowers the count, so field 3 of the old phrase is gone.
  EXPECT_THROW(s.Item(3), AppError);
}

// 32766 separators make 32767 fields, the most that fit. One more separator throws Overflow and
// leaves the phrase, count and fields of a|b in place.
TEST(Separation, TooManyFieldsOverflowAndKeepThePreviousPhrase) {
  clsSeparation s;
  s.Separator("|");
  s.Phrase(std::string(32766, '|'));
  EXPECT_EQ(s.MaxItems(), 32767);
  s.Phrase("a|b");
  try {
    s.Phrase(std::string(32767, '|'));
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), err::Overflow);
  }
  EXPECT_EQ(s.Phrase(), "a|b");
  EXPECT_EQ(s.MaxItems(), 2);
  EXPECT_EQ(s.Item(2), "b");
}

}  // namespace
}  // namespace vl
