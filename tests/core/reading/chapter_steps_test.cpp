/*
 * Checks StepChapter, which moves one chapter forward or back through the counts of chapters per
 * book in each testament. Books with no chapters are stepped over, and steps cross between
 * testaments. It returns nullopt past either end, or when the starting place is unselected or
 * outside the lists.
 */
#include "core/reading/chapter_steps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vl {
namespace {

// Old Testament: three books of 3, 0 and 1 chapters; New Testament: 0 and 2.
const ChapterCounts kCounts = {std::vector<int>{3, 0, 1}, std::vector<int>{0, 2}};

// As the cases use them, places are testament, book and chapter indexes into kCounts, with -1
// where nothing is selected.
struct StepCase {
  const char* name;
  ChapterPlace from;
  int step;
  std::optional<ChapterPlace> expected;
};

// Lets gtest print a failing case by its name.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class ChapterStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(ChapterStepTest, StepsToTheNeighbouringChapter) {
  EXPECT_EQ(StepChapter(kCounts, GetParam().from, GetParam().step), GetParam().expected);
}

// From {0, 0, 2}, chapter 2 is the last of book 0's three chapters. Book 1 has none, so +1 lands
// on {0, 2, 0}. From there the Old Testament is done and New Testament book 0 is empty, so the
// next step lands on {1, 1, 0}.
INSTANTIATE_TEST_SUITE_P(
    Places, ChapterStepTest,
    testing::Values(StepCase{"NextWithinABook", {0, 0, 0}, +1, ChapterPlace{0, 0, 1}},
                    StepCase{"PreviousWithinABook", {0, 0, 2}, -1, ChapterPlace{0, 0, 1}},
                    StepCase{"NextPassesABookWithoutChapters", {0, 0, 2}, +1, ChapterPlace{0, 2, 0}},
                    StepCase{"PreviousGoesToTheLastChapterOfTheBookBefore", {0, 2, 0}, -1, ChapterPlace{0, 0, 2}},
                    StepCase{"NextCrossesIntoTheNewTestament", {0, 2, 0}, +1, ChapterPlace{1, 1, 0}},
                    StepCase{"PreviousCrossesBackIntoTheOldTestament", {1, 1, 0}, -1, ChapterPlace{0, 2, 0}},
                    StepCase{"NoneBeforeTheFirstChapter", {0, 0, 0}, -1, std::nullopt},
                    StepCase{"NoneAfterTheLastChapter", {1, 1, 1}, +1, std::nullopt},
                    StepCase{"NoChapterSelectedStepsToTheBooksFirst", {0, 0, -1}, +1, ChapterPlace{0, 0, 0}},
                    StepCase{"NoChapterSelectedStepsBackToTheBooksLast", {0, 0, -1}, -1, ChapterPlace{0, 0, 2}},
                    StepCase{"ABookWithoutChaptersStepsToTheNextThatHasSome", {1, 0, -1}, +1, ChapterPlace{1, 1, 0}},
                    StepCase{"NoTestamentSelectedGoesNowhere", {-1, -1, -1}, +1, std::nullopt},
                    StepCase{"ABookOutsideTheListGoesNowhere", {0, 7, 0}, +1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// From the only chapter of the Old Testament, an empty New Testament leaves nothing to step into.
TEST(ChapterStepTest, EmptyTestamentsHaveNoChapters) {
  EXPECT_EQ(StepChapter(ChapterCounts{std::vector<int>{1}, std::vector<int>{}}, {0, 0, 0}, +1), std::nullopt);
}

}  // namespace
}  // namespace vl
