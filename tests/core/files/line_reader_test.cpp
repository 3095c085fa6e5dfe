/*
 * Checks LineReader, which splits text into lines at CR LF or a lone CR and keeps a lone LF as
 * part of the line. It reads from a string in memory, or from a file read in chunks of a chosen
 * size, and the same cases must give the same lines either way. Given a longest length, it cuts a
 * longer line to that many bytes, flags it through LineWasCut and skips the rest up to the next
 * line end. Next fills a string_view and returns false once the text is used up.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "temp_folder.h"
#include "core/text/app_error.h"
#include "core/files/line_reader.h"

namespace vl {
namespace {

std::vector<std::string> AllLines(LineReader& reader) {
  std::vector<std::string> lines;
  // Copies each line into a string before asking for the next.
  for (std::string_view line; reader.Next(line);) lines.emplace_back(line);
  return lines;
}

struct LinesCase {
  const char* name;
  std::string input;
  std::vector<std::string> lines;
};
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class LineReaderTest : public testing::TestWithParam<LinesCase> {};

TEST_P(LineReaderTest, SplitsTextInMemory) {
  LineReader reader(GetParam().input);
  EXPECT_EQ(AllLines(reader), GetParam().lines);
}

// Tiny chunks put every line end, a CR LF pair included, across a chunk
// boundary somewhere.
TEST_P(LineReaderTest, SplitsAFileWhateverTheChunkSize) {
  const TempFolder folder;
  const std::string path = folder.Write("lines.txt", GetParam().input);
  for (std::size_t chunk : {1, 2, 3, 5, 64 * 1024}) {
    SCOPED_TRACE(chunk);
    LineReader reader = LineReader::OpenFile(path, chunk);
    EXPECT_EQ(AllLines(reader), GetParam().lines);
  }
}

// A final line end adds no empty line, but a line without one is still given. Empty input gives no
// lines and "\r\n" gives one empty line. In "a\r\r\nb" the first CR ends "a" and the CR LF ends an
// empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderTest,
    testing::Values(LinesCase{"CrLf", "a\r\nbc\r\n", {"a", "bc"}},
                    LinesCase{"LoneCr", "a\rbc\r", {"a", "bc"}},
                    LinesCase{"LoneLfStaysInside", "a\nb\r\nc\n", {"a\nb", "c\n"}},
                    LinesCase{"LastLineWithoutEnd", "a\r\nlast", {"a", "last"}},
                    LinesCase{"Empty", "", {}},
                    LinesCase{"OnlyLineEnd", "\r\n", {""}},
                    LinesCase{"BlankLines", "\r\n\r\nx\r\n", {"", "", "x"}},
                    LinesCase{"CrBeforeCrLf", "a\r\r\nb", {"a", "", "b"}},
                    LinesCase{"LfCr", "a\n\rb", {"a\n", "b"}},
                    LinesCase{"NulBytes", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineReader, ReadsAOneMegabyteLine) {
  const TempFolder folder;
  // 1 << 20 bytes, far longer than the 4096-byte chunks, so one line spans 256 chunks.
  const std::string longLine(1 << 20, 'x');
  const std::string path = folder.Write("long.txt", "first\r\n" + longLine + "\r\nlast");
  LineReader reader = LineReader::OpenFile(path, 4096);
  const std::vector<std::string> expected{"first", longLine, "last"};
  EXPECT_EQ(AllLines(reader), expected);
}

struct CutCase {
  const char* name;
  std::string input;
  std::vector<std::string> lines;
  // cut[i] is what LineWasCut must say right after line i is read.
  std::vector<bool> cut;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class LongLineTest : public testing::TestWithParam<CutCase> {};

// A longest line of 4 bytes; the line end is not counted, as "abcd\r\n" stays whole.
constexpr std::size_t kTestLongest = 4;

// A line past the longest gives its beginning, flagged, and reading goes on
// with the next line, wherever the chunks end.
TEST_P(LongLineTest, IsCutAndItsRestPassedOver) {
  const TempFolder folder;
  const std::string path = folder.Write("lines.txt", GetParam().input);
  const auto check = [&](LineReader& reader) {
    std::vector<std::string> lines;
    std::vector<bool> cut;
    for (std::string_view line; reader.Next(line);) {
      lines.emplace_back(line);
      cut.push_back(reader.LineWasCut());
    }
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(cut, GetParam().cut);
  };
  LineReader inMemory(GetParam().input, kTestLongest);
  check(inMemory);
  for (std::size_t chunk : {1, 2, 3, 5, 64 * 1024}) {
    SCOPED_TRACE(chunk);
    LineReader reader = LineReader::OpenFile(path, chunk, kTestLongest);
    check(reader);
  }
}

// Lone LFs count as line bytes, so "ab\ncd\nef" is cut to "ab\nc". After "abcde" is cut, only its
// "e" is skipped, and the empty line behind it is still given.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongLineTest,
    testing::Values(CutCase{"ExactlyTheLongestIsWhole", "abcd\r\nxy", {"abcd", "xy"}, {false, false}},
                    CutCase{"LongerIsCut", "abcdefgh\r\nxy", {"abcd", "xy"}, {true, false}},
                    CutCase{"NoLineEndAtAll", "abcdefghij", {"abcd"}, {true}},
                    CutCase{"LoneLfsMakeOneLongLine", "ab\ncd\nef\r\nz", {"ab\nc", "z"}, {true, false}},
                    CutCase{"CutRightBeforeItsEnd", "abcde\r\n\r\nz", {"abcd", "", "z"}, {true, false, false}},
                    CutCase{"LoneCrEndsALongLine", "abcdef\rgh", {"abcd", "gh"}, {true, false}},
                    CutCase{"TwoLongLines", "abcdef\r\nghijkl\r\n", {"abcd", "ghij"}, {true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineReader, MissingFileIsError53) {
  const TempFolder folder;
  try {
    // The missing file must fail when opening, before any Next is called.
    LineReader::OpenFile(folder / "none.txt");
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), err::FileNotFound);
  }
}

}  // namespace
}  // namespace vl
