/*
 * Checks the RTF reader. ReadRtf gives a RichText holding the shown text, formatting runs over
 * byte ranges of that text, and table cell stops; LooksLikeRtf spots the header, and PlainRichText
 * wraps plain text. Table cases pin down what produces text, and fixed tests compare runs and cell
 * stops field by field. Robustness tests require that random and deeply nested input still leave
 * runs that exactly cover the text.
 */
#include "core/text/rtf_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vl {
namespace {

using namespace std::string_literals;

struct RtfCase {
  const char* name;
  std::string rtf;
  std::string text;
};

void PrintTo(const RtfCase& c, std::ostream* os) { *os << c.name; }

class ReadRtfTextTest : public testing::TestWithParam<RtfCase> {};

// Only the text is compared here; runs are checked by the format tests below.
TEST_P(ReadRtfTextTest, ReadsTheShownText) { EXPECT_EQ(ReadRtf(GetParam().rtf).text, GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Documents, ReadRtfTextTest,
    testing::Values(
        RtfCase{"Paragraphs", R"({\rtf1\ansi Hello\par World\par})", "Hello\r\nWorld\r\n"},
        RtfCase{"LineAndTab", R"({\rtf1 a\line b\tab c})", "a\r\nb\tc"},
        RtfCase{"SectionAndPageBreaksEndLines", R"({\rtf1 a\sect b\page c})", "a\r\nb\r\nc"},
        RtfCase{"UnicodeWithoutNumberShowsNothing", R"({\rtf1 a\u b})", "ab"},
        RtfCase{"RawLineEndsShowNothing", "{\\rtf1 a\r\nb\nc}", "abc"},
        RtfCase{"BackslashBeforeLineEndIsAParagraph", "{\\rtf1 a\\\r\nb}", "a\r\nb"},
        RtfCase{"HexCharacter", R"({\rtf1 caf\'e9 \'C9})", "caf\xE9 \xC9"},
        RtfCase{"UnicodeSkipsOneFallbackCharacter", R"({\rtf1 \u8212?x})", "\x97x"},
        RtfCase{"UnicodeSkipsTwoHexFallbacks", R"({\rtf1\uc2 \u233\'3f\'3fz})", "\xE9z"},
        RtfCase{"UnicodeWithoutFallback", R"({\rtf1\uc0 \u233 x})", "\xE9x"},
        RtfCase{"UnicodeSkipCountEndsWithItsGroup", R"({\rtf1 {\uc0 \u233}\u233 ab})", "\xE9\xE9" "b"},
        RtfCase{"UnicodeOutsideTheCodePage", R"({\rtf1 \u945?\u-3913?A})", "??A"},
        RtfCase{"EscapedSymbols", R"({\rtf1 \\ \{ \}})", "\\ { }"},
        RtfCase{"NonBreakingSpaceAndHyphens", R"({\rtf1 a\~b\_c\-d})", "a\xA0" "b-cd"},
        RtfCase{"NamedPunctuation", R"({\rtf1 \ldblquote x\rdblquote \emdash})", "\x93x\x94\x97"},
        RtfCase{"TableRowsAsLinesOfTabbedCells",
                R"({\rtf1 \trowd\cellx1000\cellx2000 \intbl Inch\cell 2.54 cm\cell\row \intbl Foot\cell 30.48 cm\cell\row})",
                "Inch\t2.54 cm\r\nFoot\t30.48 cm\r\n"},
        RtfCase{"EmptyCellKeepsItsTab", R"({\rtf1 A\cell\cell C\cell\row})", "A\t\tC\r\n"},
        RtfCase{"TablesAndHeadersHidden",
                R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}{\stylesheet{\s0 Normal;}})"
                R"({\info{\title T}}{\header H}{\footer F}Body})",
                "Body"},
        RtfCase{"UnknownStarredDestinationHidden", R"({\rtf1{\*\generator Writer;}{\*\foo {nested} x}Text})", "Text"},
        RtfCase{"PictureHidden", R"({\rtf1 a{\pict\pngblip 89504e470d0a}b})", "ab"},
        RtfCase{"FieldShowsItsResultOnly", R"({\rtf1{\field{\*\fldinst HYPERLINK x}{\fldrslt Link}}})", "Link"},
        RtfCase{"BinaryDataSkipped", "{\\rtf1 a\\bin3 {}}b}", "ab"},
        RtfCase{"ExtraClosingBracesIgnored", R"({\rtf1 a}}}b)", "ab"},
        RtfCase{"MissingClosingBraces", R"({\rtf1 {\b a)", "a"},
        RtfCase{"TruncatedControls", "{\\rtf1 a\\'4", "a\x04"},
        RtfCase{"TruncatedBackslash", "{\\rtf1 a\\", "a"},
        RtfCase{"HugeParameter", R"({\rtf1\fs99999999999999999999999 x\uc99999999999 \u65 y})", "xA"},
        RtfCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds the TextRun fields the tests compare. The defaulted == lets EXPECT_EQ compare whole
// vectors of them.
struct FormatRun {
  std::size_t start, length;
  bool bold, italic, underline;
  double pointSize;
  bool operator==(const FormatRun&) const = default;
};

std::vector<FormatRun> RunsOf(const RichText& rich) {
  std::vector<FormatRun> runs;
  for (const TextRun& r : rich.runs) runs.push_back({r.start, r.length, r.bold, r.italic, r.underline, r.pointSize});
  return runs;
}

// Prints a run as start+length, the flags that are set and its size, so a mismatching vector reads
// plainly.
void PrintTo(const FormatRun& r, std::ostream* os) {
  *os << "{" << r.start << "+" << r.length << (r.bold ? " b" : "") << (r.italic ? " i" : "")
      << (r.underline ? " u" : "") << " " << r.pointSize << "pt}";
}

// Where each cell's text begins: the cell before it ends there, and the
// row's gap comes after; rows that repeat the definition add nothing, and a
// damaged position is cut to a page's width.
TEST(ReadRtfCells, CellStopsAreTheCellEdgesPastTheGap) {
  // \trgaph108 is added to each \cellx edge: 1300+108 = 1408 and 4100+108 = 4208. The second row
  // repeats the same definition and adds no stops.
  EXPECT_EQ(ReadRtf(R"({\rtf1 \trowd\trgaph108\cellx1300\cellx4100 A\cell B\cell\row)"
                    R"(\trowd\trgaph108\cellx1300\cellx4100 C\cell D\cell\row})")
                .cellStops,
            (std::vector<long>{1408, 4208}));
  // Without a gap the first stop is the edge itself, 2000, and 99999999 is cut to 31680.
  EXPECT_EQ(ReadRtf(R"({\rtf1 \trowd\cellx2000\cellx99999999 A\cell B\cell\row})").cellStops,
            (std::vector<long>{2000, 31680}));
  EXPECT_TRUE(ReadRtf(R"({\rtf1 A\tab B\par})").cellStops.empty());
  // Edges at or below zero give no stops.
  EXPECT_TRUE(ReadRtf(R"({\rtf1 \trowd\cellx-50\cellx0 A\cell\row})").cellStops.empty());
}

TEST(ReadRtfFormats, EachFormatGetsItsOwnRun) {
  // Every letter gets its own run, because each group or switch changes the format. \fs counts
  // half points, so \fs30 is 15pt. Runs with no \fs have size 0, and \plain clears everything.
  const RichText rich = ReadRtf(R"({\rtf1 a{\b b}{\i c}{\ul d\ulnone e}\fs30 f\plain g})");
  EXPECT_EQ(rich.text, "abcdefg");
  EXPECT_EQ(RunsOf(rich), (std::vector<FormatRun>{{0, 1, false, false, false, 0},
                                            {1, 1, true, false, false, 0},
                                            {2, 1, false, true, false, 0},
                                            {3, 1, false, false, true, 0},
                                            {4, 1, false, false, false, 0},
                                            {5, 1, false, false, false, 15},
                                            {6, 1, false, false, false, 0}}));
}

TEST(ReadRtfFormats, GroupsRestoreTheFormatAndZeroSwitchesOff) {
  // The closing brace brings back the bold that \b0 turned off inside the group. Neighbours with
  // an equal format share a run, as ab does at 0+2.
  const RichText rich = ReadRtf(R"({\rtf1\b ab{\b0\i cd}ef\b0 gh})");
  EXPECT_EQ(rich.text, "abcdefgh");
  EXPECT_EQ(RunsOf(rich), (std::vector<FormatRun>{{0, 2, true, false, false, 0},
                                            {2, 2, false, true, false, 0},
                                            {4, 2, true, false, false, 0},
                                            {6, 2, false, false, false, 0}}));
}

TEST(ReadRtfFormats, LineBreaksAndTabsTakeTheCurrentFormat) {
  // CR LF and the tab are text inside the bold run. So the run spans a, CR, LF, b and tab, 5
  // bytes, before \b0 starts c's run.
  const RichText rich = ReadRtf(R"({\rtf1\b a\par b\tab\b0 c})");
  EXPECT_EQ(rich.text, "a\r\nb\tc");
  EXPECT_EQ(RunsOf(rich), (std::vector<FormatRun>{{0, 5, true, false, false, 0}, {5, 1, false, false, false, 0}}));
}

struct LooksLikeCase {
  const char* name;
  std::string content;
  bool rtf;
};

void PrintTo(const LooksLikeCase& c, std::ostream* os) { *os << c.name; }

class LooksLikeRtfTest : public testing::TestWithParam<LooksLikeCase> {};

TEST_P(LooksLikeRtfTest, RecognisesTheRtfHeader) { EXPECT_EQ(LooksLikeRtf(GetParam().content), GetParam().rtf); }

// The header may follow blanks, tabs, line ends or a UTF-8 byte order mark, but no other text, and
// "{\rt" is too short.
INSTANTIATE_TEST_SUITE_P(Contents, LooksLikeRtfTest,
                         testing::Values(LooksLikeCase{"Header", R"({\rtf1})", true},
                                         LooksLikeCase{"AfterBlanksAndLineEnds", " \t\r\n{\\rtf1", true},
                                         LooksLikeCase{"AfterByteOrderMark", "\xEF\xBB\xBF{\\rtf1", true},
                                         LooksLikeCase{"ShortHeader", R"({\rt)", false},
                                         LooksLikeCase{"PlainText", "Inch 2.54 cm", false},
                                         LooksLikeCase{"TextBeforeHeader", R"(x{\rtf1})", false},
                                         LooksLikeCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlainRichText, OneRunWithEveryLineEndMadeCrLf) {
  // Lone CR, lone LF and CR LF all become CR LF, turning these 9 bytes into 12 in one unformatted
  // run. Empty text has no run at all.
  const RichText rich = PlainRichText("a\r\nb\rc\nd\r");
  EXPECT_EQ(rich.text, "a\r\nb\r\nc\r\nd\r\n");
  EXPECT_EQ(RunsOf(rich), (std::vector<FormatRun>{{0, 12, false, false, false, 0}}));
  EXPECT_TRUE(PlainRichText("").runs.empty());
}

// Runs must follow each other without gaps and cover the whole text.
void ExpectRunsCoverText(const RichText& rich) {
  // at is where the next run must begin. A gap, an overlap, an empty run or short coverage ends
  // the helper at the first mismatch.
  std::size_t at = 0;
  for (const TextRun& run : rich.runs) {
    ASSERT_EQ(run.start, at);
    ASSERT_GT(run.length, 0u);
    at += run.length;
  }
  ASSERT_EQ(at, rich.text.size());
}

TEST(ReadRtfRobustness, RandomBytesAndTokensNeverBreakTheReader) {
  // A fixed seed makes every round repeatable, and the round number traced below finds a failing
  // input again.
  std::mt19937 random(1252);
  const std::vector<std::string> tokens = {"{", "}", "\\", "\\u", "\\'", "\\bin", "\\uc", "\\b", "\\par",
                                           "\\cell", "\\row", "\\*", "\\fs", "-", "7", "65535", "99999999999",
                                           " ", "a", "\r\n", "\\pict", "\\fonttbl", "\\'e9", "\\plain"};
  for (int round = 0; round < 3000; ++round) {
    // Even rounds begin with a real header; odd rounds give the reader headerless input.
    std::string input = round % 2 == 0 ? "{\\rtf1 " : "";
    const std::size_t pieces = random() % 60;
    for (std::size_t i = 0; i < pieces; ++i) {
      // About one piece in three is a random byte, NUL and high bytes included.
      if (random() % 3 == 0) {
        input += static_cast<char>(random() & 0xFF);
      } else {
        input += tokens[random() % tokens.size()];
      }
    }
    SCOPED_TRACE("round " + std::to_string(round));
    ExpectRunsCoverText(ReadRtf(input));
    ExpectRunsCoverText(PlainRichText(input));
    // Called only to see that it returns; the result is not checked.
    LooksLikeRtf(input);
  }
}

TEST(ReadRtfRobustness, DeepNestingAndLongInput) {
  // Wraps x in a hundred thousand nested groups, all closed before y. The braces must add nothing
  // to the text.
  const std::string deep = "{\\rtf1 " + std::string(100000, '{') + "x" + std::string(100000, '}') + "y";
  EXPECT_EQ(ReadRtf(deep).text, "xy");
  // Unmatched closing braces before any header are ignored too.
  const RichText braces = ReadRtf(std::string(100000, '}') + "z");
  EXPECT_EQ(braces.text, "z");
}

}  // namespace
}  // namespace vl
