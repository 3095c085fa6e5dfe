/*
 * Tests the round trip between ImportProgress and its one-line text form "progress <done> <total>
 * <stage>", then feeds ParseProgressLine a table of lines to accept or reject. The parser must
 * give nullopt unless it gets the lowercase keyword, exactly one blank between fields, a known
 * stage, plain decimal counts with done not above total, and nothing after the stage except one
 * trailing carriage return.
 */
#include "core/library/import_progress.h"

#include <gtest/gtest.h>

namespace vl {

// Failures show the line, not the bytes.
void PrintTo(const ImportProgress& progress, std::ostream* os) { *os << ProgressLine(progress); }

namespace {

// The counts stay 12 of 69 so only the stage differs between rounds, and each stage name
// ProgressLine writes must parse back to the same stage.
TEST(ImportProgress, EveryStageSurvivesTheLine) {
  for (ImportStage stage : {ImportStage::Books, ImportStage::Dictionary, ImportStage::Names, ImportStage::Writing,
                            ImportStage::Done}) {
    const ImportProgress progress{12, 69, stage};
    EXPECT_EQ(ParseProgressLine(ProgressLine(progress)), progress) << ProgressLine(progress);
  }
  // Pins the exact text: single blanks, lowercase stage names, and done equal to total allowed.
  EXPECT_EQ(ProgressLine({11, 69, ImportStage::Books}), "progress 11 69 books");
  EXPECT_EQ(ProgressLine({69, 69, ImportStage::Done}), "progress 69 69 done");
}

struct LineCase {
  const char* name;
  const char* line;
  std::optional<ImportProgress> expected;
};
// Gives parameterized failures the case's name rather than its fields.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ParseProgressLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ParseProgressLineTest, ReadsOnlyAWellFormedLine) {
  EXPECT_EQ(ParseProgressLine(GetParam().line), GetParam().expected);
}

// Only the first six rows parse; a trailing "\r" is dropped so lines read from a CRLF stream still
// parse. DoneAboveTotal shows done may reach total but not exceed it, and TooLarge is a count
// beyond 64 bits.
const LineCase kLines[] = {
    {"FirstBook", "progress 1 69 books", ImportProgress{1, 69, ImportStage::Books}},
    {"StageBegins", "progress 66 69 dictionary", ImportProgress{66, 69, ImportStage::Dictionary}},
    {"Names", "progress 67 69 names", ImportProgress{67, 69, ImportStage::Names}},
    {"Writing", "progress 68 69 writing", ImportProgress{68, 69, ImportStage::Writing}},
    {"NothingDoneYet", "progress 0 69 books", ImportProgress{0, 69, ImportStage::Books}},
    {"CarriageReturnAtTheEnd", "progress 5 10 books\r", ImportProgress{5, 10, ImportStage::Books}},
    {"HumanProgressLine", "  11 of 66 books", std::nullopt},
    {"Empty", "", std::nullopt},
    {"KeywordOnly", "progress", std::nullopt},
    {"NoStage", "progress 1 69", std::nullopt},
    {"UnknownStage", "progress 1 69 sleeping", std::nullopt},
    {"TrailingField", "progress 1 69 books extra", std::nullopt},
    {"TwoBlanks", "progress  1 69 books", std::nullopt},
    {"DoneAboveTotal", "progress 70 69 books", std::nullopt},
    {"Negative", "progress -1 69 books", std::nullopt},
    {"NotANumber", "progress one 69 books", std::nullopt},
    {"NumberWithTail", "progress 1x 69 books", std::nullopt},
    {"TooLarge", "progress 1 99999999999999999999 books", std::nullopt},
    {"KeywordCase", "Progress 1 69 books", std::nullopt},
};
// Each row's name becomes the test's suffix, so the names must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Lines, ParseProgressLineTest, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl
