// Parallel rows as the clipboard takes them, and the query's marks in a cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/parallel/parallel_text.h"

namespace vl {
namespace {

using Kind = ParallelCell::Kind;

// The header starts with a tab so that each title sits above its column. Each row then names its
// verse from the key (43 is John) and joins the cells with tabs, ending every line with CRLF. The
// NoVerse cell on 3:17 writes no text, so that line ends with a tab straight before the break.
TEST(ParallelRowsTextTest, HeaderOfTitlesThenOneLinePerVerse) {
  const std::vector<ParallelRow> rows{
      {{43, 3, 16}, {{Kind::Text, "For God so loved"}, {Kind::Text, "Porque de tal manera"}}},
      {{43, 3, 17}, {{Kind::Text, "For God sent not"}, {Kind::NoVerse, ""}}}};
  EXPECT_EQ(ParallelRowsText({"King James", "Reina Valera"}, rows),
            "\tKing James\tReina Valera\r\n"
            "John 3:16\tFor God so loved\tPorque de tal manera\r\n"
            "John 3:17\tFor God sent not\t\r\n");
}

// Keys {1, 50, 26} and {2, 1, 1} come out as Genesis and Exodus, so each row names its own book,
// not only the first row.
TEST(ParallelRowsTextTest, RowsOfSeveralBooksNameEach) {
  const std::vector<ParallelRow> rows{{{1, 50, 26}, {{Kind::Text, "So Joseph died"}}},
                                      {{2, 1, 1}, {{Kind::Text, "Now these are the names"}}}};
  EXPECT_EQ(ParallelRowsText({"KJV"}, rows),
            "\tKJV\r\nGenesis 50:26\tSo Joseph died\r\nExodus 1:1\tNow these are the names\r\n");
}

// wordSearch, encoding and ignoreAccents are passed as the MatchRules. The defaults give the
// code-page cases.
struct MarksCase {
  const char* name;
  std::string cell;
  std::string query;
  bool wordSearch;
  std::vector<std::string> marked;  // the cell's text under each mark
  TextEncoding encoding = TextEncoding::kWindows1252;
  bool ignoreAccents = false;
};

class QueryMarksTest : public testing::TestWithParam<MarksCase> {};

TEST_P(QueryMarksTest, MarksWhatTheViewMarks) {
  const MarksCase& c = GetParam();
  std::vector<std::string> marked;
  // Each span is turned back into the cell's bytes so the expectations read as text. start and
  // length count bytes, so the UTF-8 cases mark multi-byte runs.
  for (const TextSpan& mark : QueryMarks(c.cell, c.query, MatchRules{c.encoding, c.wordSearch, c.ignoreAccents})) marked.push_back(c.cell.substr(mark.start, mark.length));
  EXPECT_EQ(marked, c.marked);
}

// "ungodly" is left unmarked under word search but marked without it. É and é match in the code
// page. ς matches σ, but ΛΟΓΟΣ stays unmarked while accents are kept. A mark over Hebrew takes in
// the points within the word. Chinese is found inside a run with no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, QueryMarksTest,
    testing::Values(MarksCase{"WordAtStart", "God so loved God", "god", true, {"God", "God"}},
                    MarksCase{"WordBeginningOnly", "Godhead of ungodly men", "god", true, {"God"}},
                    MarksCase{"TextInsideWords", "Godhead of ungodly men", "god", false, {"God", "god"}},
                    MarksCase{"CodePageCase", "\xC9l es \xE9l", "\xE9l", true, {"\xC9l", "\xE9l"}},
                    MarksCase{"BlankQuery", "Any text", "  ", true, {}},
                    MarksCase{"NotThere", "Porque de tal manera", "world", true, {}},
                    MarksCase{"GreekAccentsIgnored", "Ἐν ἀρχῇ ἦν ὁ λόγος, καὶ ὁ λόγος ἦν", "λογος", true,
                              {"λόγος", "λόγος"}, TextEncoding::kUtf8, true},
                    MarksCase{"GreekAccentsKept", "ὁ λόγος καὶ ὁ λογος", "λογος", true, {"λογος"},
                              TextEncoding::kUtf8, false},
                    MarksCase{"GreekCapitalsAndFinalSigma", "ΛΟΓΟΣ λόγος", "λόγοσ", false, {"λόγος"},
                              TextEncoding::kUtf8, false},
                    MarksCase{"HebrewPointsIgnored", "בְּרֵאשִׁ֖ית בָּרָ֣א אֱלֹהִ֑ים", "ברא", true, {"בְּרֵא", "בָּרָ֣א"},
                              TextEncoding::kUtf8, true},
                    MarksCase{"UnicodeWordStartsOnly", "Ἰωάννης ὁ ἀνήρ", "ανηρ", true, {"ἀνήρ"}, TextEncoding::kUtf8,
                              true},
                    MarksCase{"InsideAWordNotForWordSearch", "προσκυνεῖν", "κυν", true, {}, TextEncoding::kUtf8, true},
                    MarksCase{"ChineseFoundInsideARun", "神愛世人，甚至將", "世人", true, {"世人"},
                              TextEncoding::kUtf8, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl
