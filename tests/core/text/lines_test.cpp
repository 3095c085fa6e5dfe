#include "core/text/lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vl {
namespace {

struct LinesCase {
  const char* name;
  std::string text;
  std::vector<std::string> dataFile;  // LineEnds::kDataFile
  std::vector<std::string> anyBreak;  // LineEnds::kAnyBreak
};
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> Split(const std::string& text, LineEnds ends) {
  std::vector<std::string> lines;
  for (std::string_view line : SplitLines(text, ends)) lines.emplace_back(line);
  return lines;
}

class LinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LinesTest, SplitsByTheRule) {
  const LinesCase& c = GetParam();
  EXPECT_EQ(Split(c.text, LineEnds::kDataFile), c.dataFile);
  EXPECT_EQ(Split(c.text, LineEnds::kAnyBreak), c.anyBreak);
}

// Every line the splitter gives starts where StartsLine says one does, and
// Position points just past its line end.
TEST_P(LinesTest, PositionsAgreeWithTheOnePlaceRule) {
  const std::string& text = GetParam().text;
  LineSplitter lines(text);
  std::size_t start = 0;
  for (std::string_view line; lines.Next(line); start = lines.Position()) {
    const auto at = static_cast<std::size_t>(line.data() - text.data());
    EXPECT_EQ(at, start);
    EXPECT_TRUE(StartsLine(text, at)) << at;
    EXPECT_EQ(LineEnd(text, at), at + line.size());
    EXPECT_EQ(lines.Position(), at + line.size() + LineEndLength(text, at + line.size()));
  }
  EXPECT_EQ(lines.Position(), text.size());
}

const LinesCase kCases[] = {
    {"Empty", "", {}, {}},
    {"NoLineEnd", "one", {"one"}, {"one"}},
    {"CrLf", "one\r\ntwo\r\n", {"one", "two"}, {"one", "two"}},
    {"LastLineWithoutEnd", "one\r\ntwo", {"one", "two"}, {"one", "two"}},
    {"BlankLinesKept", "\r\n\r\nthree\r\n", {"", "", "three"}, {"", "", "three"}},
    // A CR alone ends a line: the reader of booknames.txt, the notes file and
    // the importer's module list once kept it inside the line.
    {"LoneCrEndsALine", "one\rtwo\r\n", {"one", "two"}, {"one", "two"}},
    {"CrAtTheEnd", "one\r", {"one"}, {"one"}},
    {"LoneLfStaysInTheLineOfADataFile", "one\ntwo\r\n", {"one\ntwo"}, {"one", "two"}},
    {"LfCrIsTwoEnds", "one\n\rtwo", {"one\n", "two"}, {"one", "", "two"}},
    {"CrCrLf", "one\r\r\ntwo", {"one", "", "two"}, {"one", "", "two"}},
    {"OnlyLineEnds", "\r\n", {""}, {""}},
    {"OnlyLf", "\n", {"\n"}, {""}},
    // Runs of one kind of end before the other: where each lies next is
    // kept from line to line, and must still be the next one.
    {"RunsOfEachEnd", "a\nb\nc\rd\re\r\nf\ng", {"a\nb\nc", "d", "e", "f\ng"}, {"a", "b", "c", "d", "e", "f", "g"}},
};

INSTANTIATE_TEST_SUITE_P(Texts, LinesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineEndLength, ByCharacterAndRule) {
  const std::string text = "a\r\nb\rc\n";
  EXPECT_EQ(LineEndLength(text, 0), 0u);
  EXPECT_EQ(LineEndLength(text, 1), 2u);
  EXPECT_EQ(LineEndLength(text, 4), 1u);
  EXPECT_EQ(LineEndLength(text, 6), 0u);
  EXPECT_EQ(LineEndLength(text, 6, LineEnds::kAnyBreak), 1u);
  EXPECT_EQ(LineEndLength(text, text.size()), 0u);
}

}  // namespace
}  // namespace vl
