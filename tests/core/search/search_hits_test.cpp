/*
 * Tests the helpers that tie a search's result text back to its hits and to book text. HitAt finds
 * the hit whose entry holds an offset of the result text. LineOffset finds where a numbered CR LF
 * line starts. FindAllOccurrences lists non-overlapping matches as start and length.
 */
#include "core/search/search_hits.h"

#include <gtest/gtest.h>

#include "core/search/occurrences.h"

namespace vl {
namespace {

TEST(SearchHitsTest, FindsTheEntryHoldingAnOffset) {
  // Entries start at 0 and 20, so offsets 0 to 19 fall in the first entry and every later offset
  // falls in the second.
  const std::vector<SearchHit> hits = {SearchHit{0, 0, 0, 1.0, 1, 1}, SearchHit{20, 0, 1, 2.0, 3, 3}};
  EXPECT_EQ(HitAt(hits, 0), &hits[0]);
  EXPECT_EQ(HitAt(hits, 19), &hits[0]);
  EXPECT_EQ(HitAt(hits, 20), &hits[1]);
  EXPECT_EQ(HitAt(hits, 500), &hits[1]);
  EXPECT_EQ(HitAt({}, 0), nullptr);
  // An offset before the first entry belongs to no hit.
  EXPECT_EQ(HitAt({SearchHit{5, 0, 0, 1.0, 0, std::nullopt}}, 4), nullptr);
}

TEST(SearchHitsTest, LineOffsetCountsCrLfLines) {
  const std::string_view text = "CHAPTER 1\r\n1 A\r\n2 B\r\n";
  EXPECT_EQ(LineOffset(text, 0), 0u);
  EXPECT_EQ(LineOffset(text, 1), 11u);
  EXPECT_EQ(LineOffset(text, 2), 16u);
  // A line number past the last line gives the text's size.
  EXPECT_EQ(LineOffset(text, 9), text.size());
}

TEST(OccurrencesTest, FindsEveryOccurrenceWithoutOverlap) {
  EXPECT_EQ(FindAllOccurrences("AAAA", "AA"), (std::vector<TextSpan>{{0, 2}, {2, 2}}));
  // Only the blank before LOVETH starts a match. The LOVE at offset 0 has no blank before it, and
  // GLOVE has a G.
  EXPECT_EQ(FindAllOccurrences("LOVE GLOVE LOVETH", " LOVE"), (std::vector<TextSpan>{{10, 5}}));
  EXPECT_TRUE(FindAllOccurrences("ABC", "").empty());
  EXPECT_TRUE(FindAllOccurrences("ABC", "X").empty());
}

}  // namespace
}  // namespace vl
