/*
 * Tests StartingBible, which picks the Bible to open at start from the library, the folder shown
 * last time and an optional own folder. The expected order is: the last-shown folder if readable,
 * a trailing slash aside; else the own folder if readable; else the first readable entry; else
 * null. A damaged folder is passed over even when it is the last shown or the own one.
 */
#include "core/library/starting_bible.h"

#include <gtest/gtest.h>

#include "bible_entry.h"

namespace vl {
namespace {

struct StartCase {
  const char* name;
  std::vector<std::string> readable;
  std::vector<std::string> damaged;
  std::string lastShown;
  std::optional<std::string> own;
  std::optional<std::string> expected;
};

class StartingBibleTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartingBibleTest, Chooses) {
  const StartCase& c = GetParam();
  BibleLibrary library;
  for (const std::string& folder : c.readable) library.bibles.push_back(test::Entry(folder, "Title"));
  // Damaged entries carry a folder, a number and a message; only the folder matters for the
  // choice.
  for (const std::string& folder : c.damaged) library.damaged.push_back({folder, 62, "Input past end of file"});
  const BibleEntry* start = StartingBible(library, c.lastShown, c.own);
  // A null result and an absent expectation both compare as nullopt.
  EXPECT_EQ(start ? std::optional(start->folder) : std::nullopt, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Library, StartingBibleTest,
    ::testing::Values(
        StartCase{"LastShownWins", {"/p", "/u/web"}, {}, "/u/web", "/p", "/u/web"},
        StartCase{"LastShownWrittenWithASlash", {"/p", "/u/web"}, {}, "/u/web/", "/p", "/u/web"},
        StartCase{"LastShownGoneGivesTheProgramsOwn", {"/p", "/u/web"}, {}, "/u/rv", "/p", "/p"},
        StartCase{"LastShownDamagedGivesTheProgramsOwn", {"/p"}, {"/u/web"}, "/u/web", "/p", "/p"},
        StartCase{"NothingShownYet", {"/u/kjv", "/p"}, {}, "", "/p", "/p"},
        StartCase{"OwnDamagedGivesTheFirstReadable", {"/u/kjv", "/u/web"}, {"/p"}, "", "/p", "/u/kjv"},
        StartCase{"NoOwnCatalogue", {"/u/kjv"}, {}, "", std::nullopt, "/u/kjv"},
        StartCase{"NoneReadable", {}, {"/p"}, "/p", "/p", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl
