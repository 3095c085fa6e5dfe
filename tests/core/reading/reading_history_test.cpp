/*
 * Tests a history of shown passages that records entries and walks back and forward through them.
 * Back and Forward return a pointer to the entry they move to, or nullptr when there is nowhere to
 * go, and Current reads the entry in view. Recording after stepping back drops every entry ahead
 * of the current one. Each entry keeps its own caret and a fresh id, and at most kMostEntries are
 * held, the oldest going first.
 */
#include "core/reading/reading_history.h"

#include <gtest/gtest.h>

#include <string>

namespace vl {
namespace {

// Builds a chapter entry whose heading and source name are both the given text, so tests can tell
// entries apart by heading alone.
HistoryEntry Chapter(const std::string& heading) {
  return HistoryEntry{0, heading, ChapterSource{heading, "1"}, 0, ListRows{0, 0, 0}};
}

TEST(ReadingHistoryTest, BackAndForwardWalkTheEntriesInOrder) {
  ReadingHistory history;
  EXPECT_EQ(history.Current(), nullptr);
  EXPECT_EQ(history.Back(), nullptr);
  history.Record(Chapter("A"));
  history.Record(HistoryEntry{0, "3 matches were found", SearchSource{"love", true}, 0, {}});
  history.Record(HistoryEntry{0, "JOHN 3:16", LookupSource{"john 3:16"}, 0, {}});

  // After three records the current entry is the third, so one Back lands on the search entry in
  // the middle.
  ASSERT_NE(history.Back(), nullptr);
  EXPECT_EQ(history.Current()->source, PassageSource(SearchSource{"love", true}));
  EXPECT_EQ(history.Back()->heading, "A");
  // Once the first entry is current there is nothing behind it, so a further Back gives nullptr
  // and Current does not move.
  EXPECT_FALSE(history.CanGoBack());
  EXPECT_EQ(history.Back(), nullptr);
  EXPECT_EQ(history.Current()->heading, "A");
  EXPECT_EQ(history.Forward()->heading, "3 matches were found");
  EXPECT_EQ(history.Forward()->heading, "JOHN 3:16");
  EXPECT_EQ(history.Forward(), nullptr);
}

TEST(ReadingHistoryTest, ANewPassageDropsTheOnesAhead) {
  ReadingHistory history;
  for (const char* heading : {"A", "B", "C"}) history.Record(Chapter(heading));
  history.Back();
  history.Back();
  // The current entry is A, so recording D drops B and C, leaving A and D.
  history.Record(Chapter("D"));
  EXPECT_EQ(history.Size(), 2u);
  EXPECT_FALSE(history.CanGoForward());
  EXPECT_EQ(history.Back()->heading, "A");
}

TEST(ReadingHistoryTest, KeepsTheCaretOfTheEntryShownNow) {
  ReadingHistory history;
  history.Record(Chapter("A"));
  history.Record(Chapter("B"));
  // The caret is stored on the entry in view, B, before stepping away; 7 then goes to A, and each
  // entry keeps its own value.
  history.SetCurrentCaret(42);
  history.Back();
  history.SetCurrentCaret(7);
  EXPECT_EQ(history.Forward()->caret, 42);
  EXPECT_EQ(history.Back()->caret, 7);
}

TEST(ReadingHistoryTest, NumbersEachEntryAfresh) {
  ReadingHistory history;
  history.Record(Chapter("A"));
  history.Record(Chapter("B"));
  const std::uint64_t second = history.Current()->id;
  history.Back();
  history.Record(Chapter("C"));  // takes B's place, not its number
  const std::uint64_t third = history.Current()->id;
  EXPECT_NE(third, second);
  EXPECT_NE(third, history.Back()->id);
}

TEST(ReadingHistoryTest, KeepsAtMostAHundredEntriesDroppingTheOldest) {
  ReadingHistory history;
  // 130 records against a limit of kMostEntries drop the 30 oldest (headings 0 to 29), so walking
  // all the way back ends at "30".
  for (int i = 0; i < 130; ++i) history.Record(Chapter(std::to_string(i)));
  EXPECT_EQ(history.Size(), ReadingHistory::kMostEntries);
  const HistoryEntry* oldest = nullptr;
  while (history.CanGoBack()) oldest = history.Back();
  ASSERT_NE(oldest, nullptr);
  EXPECT_EQ(oldest->heading, "30");
}

}  // namespace
}  // namespace vl
