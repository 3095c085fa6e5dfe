/*
 * Checks how print text is cut into paragraph spans no longer than a given length, and how marks
 * are clipped to one such span. Both functions return TextSpan offsets into the text they were
 * given.
 */
#include "core/printing/print_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vl {
namespace {

// Turns each span back into its text so the expectations can be written as strings.
std::vector<std::string> Pieces(std::string_view text, std::size_t maxLength) {
  std::vector<std::string> pieces;
  for (const TextSpan& s : SplitParagraphs(text, maxLength)) pieces.emplace_back(text.substr(s.start, s.length));
  return pieces;
}

using Lines = std::vector<std::string>;

TEST(SplitParagraphsTest, EveryKindOfBreakEndsAParagraph) {
  EXPECT_EQ(Pieces("1 A\r\n2 B\r\n", 100), (Lines{"1 A", "2 B"}));
  // A lone CR, a lone LF and the end of the text each close a paragraph.
  EXPECT_EQ(Pieces("1 A\r2 B\n3 C", 100), (Lines{"1 A", "2 B", "3 C"}));
  // Search results end each entry with two breaks: the empty line is kept.
  EXPECT_EQ(Pieces("a\r\n\r\nb\r\n\r\n", 100), (Lines{"a", "", "b", ""}));
  // A single break yields one empty paragraph, while empty text yields none at all.
  EXPECT_EQ(Pieces("\r\n", 100), (Lines{""}));
  EXPECT_TRUE(SplitParagraphs("", 100).empty());
}

TEST(SplitParagraphsTest, ALongLineIsCutIntoPieces) {
  // With a limit of 3, "abcdefg" becomes abc, def and g. The line break starts the count again, so
  // "hi" is a piece of its own.
  EXPECT_EQ(Pieces("abcdefg\r\nhi", 3), (Lines{"abc", "def", "g", "hi"}));
  // A line that is an exact multiple of the limit leaves no empty piece at its end.
  EXPECT_EQ(Pieces("abcdef", 3), (Lines{"abc", "def"}));
}

TEST(SplitParagraphsTest, SpansPointIntoTheText) {
  const std::vector<TextSpan> spans = SplitParagraphs("ab\r\ncd", 100);
  ASSERT_EQ(spans.size(), 2u);
  // Spans leave out the break: "cd" starts at 4, after "ab" and the CRLF.
  EXPECT_EQ(spans[1], (TextSpan{4, 2}));
}

struct MarksCase {
  const char* name;
  std::vector<TextSpan> marks;
  TextSpan span;
  std::vector<TextSpan> expected;
};

class MarksWithinTest : public testing::TestWithParam<MarksCase> {};

TEST_P(MarksWithinTest, KeepsWhatFallsInside) {
  EXPECT_EQ(MarksWithin(GetParam().marks, GetParam().span), GetParam().expected);
}

// Kept marks are cut to the span and shifted to its start. For example, {18, 6} inside {10, 10}
// overlaps 18 to 20, so it becomes {8, 2}. Marks that only touch an edge are dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarksWithinTest,
    testing::Values(MarksCase{"none", {}, {0, 10}, {}},
                    MarksCase{"inside_shifted", {{2, 3}, {12, 2}}, {10, 10}, {{2, 2}}},
                    MarksCase{"cut_at_both_edges", {{5, 10}, {18, 6}}, {10, 10}, {{0, 5}, {8, 2}}},
                    MarksCase{"touching_edges_left_out", {{0, 10}, {20, 5}}, {10, 10}, {}},
                    MarksCase{"one_covering_the_span", {{0, 100}}, {10, 10}, {{0, 10}}}),
    [](const testing::TestParamInfo<MarksCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl
