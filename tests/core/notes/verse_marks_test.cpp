#include "core/notes/verse_marks.h"

#include <gtest/gtest.h>

#include <string>

namespace vl {
namespace {

// "1 In the beginning\r\n2 And the earth\r\n10 And God called\r\n" as the
// view shows Genesis 1 cut short: verses 1, 2 and 10.
const std::string kText = "1 In the beginning\r\n2 And the earth\r\n10 And God called\r\n";

ShownPassage GenesisOne() {
  return VersesPassage(ShownPassage::Kind::Chapter, ChapterSource{"Genesis", "1"}, 1, 1, kText);
}

VerseKey Genesis(int chapter, int verse) { return {1, chapter, verse}; }

TEST(VerseMarksTest, HighlightsMarkWholeVersesInTheirOwnColour) {
  const VerseMarks marks =
      MarksOfPassage(GenesisOne(), kText, {{Genesis(1, 2), 3}, {Genesis(1, 10), 3}, {Genesis(2, 1), 1}}, {}, {});
  const std::vector<TextSpan> verses2and10{{20, 17}, {37, 19}};
  EXPECT_EQ(marks.highlights[2], verses2and10);
  // Genesis 2:1 is not shown.
  EXPECT_TRUE(marks.highlights[0].empty());
}

TEST(VerseMarksTest, BookmarksAndNotesMarkTheNumbersOfEveryVerseTheirRangesHold) {
  const std::vector<Bookmark> bookmarks{{{Genesis(1, 2), Genesis(1, 12)}, "", ""}};
  // A range from the chapter before, a single verse, and one past the passage.
  const std::vector<VerseRange> notes{{Genesis(0, 5), Genesis(1, 1)},
                                      VerseRange::Single(Genesis(1, 10)),
                                      VerseRange::Single(Genesis(1, 11))};
  const VerseMarks marks = MarksOfPassage(GenesisOne(), kText, {}, bookmarks, notes);
  EXPECT_EQ(marks.bookmarked, (std::vector<TextSpan>{{20, 1}, {37, 2}}));
  EXPECT_EQ(marks.noted, (std::vector<TextSpan>{{0, 1}, {37, 2}}));
}

TEST(VerseMarksTest, ACoveringRangeIsFoundBehindShorterOnesThatStartLater) {
  // The long range starts first; the short one after it ends before verse 10.
  const std::vector<Bookmark> bookmarks{{{Genesis(1, 1), Genesis(1, 20)}, "", ""},
                                        {{Genesis(1, 2), Genesis(1, 3)}, "", ""}};
  const VerseMarks marks = MarksOfPassage(GenesisOne(), kText, {}, bookmarks, {});
  EXPECT_EQ(marks.bookmarked.size(), 3U);
}

TEST(VerseMarksTest, ASelectionTouchesTheVersesItCrossesAndJoinsThoseThatFollowEachOther) {
  const ShownPassage passage = GenesisOne();
  struct Case {
    std::size_t from, to;
    std::vector<VerseRange> ranges;
  };
  const Case cases[] = {
      {5, 5, {VerseRange::Single(Genesis(1, 1))}},                           // the caret alone
      {5, 25, {{Genesis(1, 1), Genesis(1, 2)}}},                             // two verses in a row
      {19, 21, {{Genesis(1, 1), Genesis(1, 2)}}},                            // across one line break
      {5, 40, {{Genesis(1, 1), Genesis(1, 2)}, VerseRange::Single(Genesis(1, 10))}},  // 3 to 9 not shown
      {56, 56, {}},                                                          // past the last verse
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinedRanges(passage.VersesBetween(c.from, c.to)), c.ranges) << c.from << "-" << c.to;
  }
}

}  // namespace
}  // namespace vl
