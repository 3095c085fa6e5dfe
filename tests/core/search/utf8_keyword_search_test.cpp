// The search of a UTF-8 Bible folds each book without the map back to its
// bytes and maps only the lines it needs: it must find what folding each line
// whole, with its map, finds.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/canon/chapter_verses.h"
#include "core/files/data_files.h"
#include "core/files/line_reader.h"
#include "core/search/keyword_search.h"
#include "search_result_comparison.h"
#include "core/search/text_matcher.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "core/text/numbers.h"
#include "utf8_testament.h"

namespace vl {
namespace {

using Outcome = KeywordSearchResult::Outcome;
constexpr std::size_t kRoomy = 64 * 1024 * 1024;

// The search done the plain way: each line folded alone, with its map.
KeywordSearchResult LineByLineSearch(const std::array<std::string, 2>& prefixes, std::string_view query,
                                     const MatchRules& rules) {
  KeywordSearchResult result;
  const TextMatcher matcher(query, rules);
  MatchableText prepared;
  std::string chapter;
  for (int testament = 0; testament < 2; ++testament) {
    const std::string& prefix = prefixes[static_cast<std::size_t>(testament)];
    int book = 0;
    for (const BookRecord& record : ReadMapFile(prefix, rules.encoding)) {
      const std::string name = ListedName(record);
      const std::string content = ReadDataFile(BookFilePath(prefix, name, rules.encoding));
      LineReader lines(content);
      std::optional<double> bookChapter;
      std::int32_t lineInChapter = 0;
      for (std::string_view line; lines.Next(line); ++lineInChapter) {
        if (IsChapterLine(line)) {
          bookChapter = ChapterNumberOf(line);
          chapter = FormatNumber(*bookChapter);
          lineInChapter = 0;
        }
        prepared.Assign(line, rules);
        if (matcher.FindIn(prepared, line, 0) == std::string_view::npos) continue;
        ++result.hitCount;
        result.hits.push_back(SearchHit{result.text.size(), testament, book, bookChapter, bookChapter ? lineInChapter : 0,
                                        bookChapter ? LeadingVerseNumber(line) : std::nullopt});
        // The entry is the line from its first folded character: marks
        // dropped at its start (accents ignored) are not listed.
        result.text += name + " " + chapter + ":" + std::string(line.substr(prepared.ToText(0))) + "\r\n\r\n";
      }
      ++book;
    }
  }
  return result;
}


// A small UTF-8 Bible: an English book in ASCII but for one line near its
// end, a Greek and a Hebrew one with their marks, and one of the hard cases
// of folding, each at a line's start, its end and across its CR.
class Utf8SearchTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    prefixes_ = test::MakeUtf8Folder(*folder_);
    std::string english = "CHAPTER 1\r\n";
    for (int v = 1; v <= 40; ++v) {
      english += std::to_string(v) + " And God so LOVED the world, and the beloved Loveth; LOVE is kind.\r\n";
    }
    english += "CHAPTER 2\r\n1 Jose\u0301 loved the Stra\u00DFe, and love\u0301 it.\r\n2 Love at the end, love\r\n";
    const std::string greek =
        "CHAPTER 1\r\n1 Ἐν ἀρχῇ ἦν ὁ λόγος, καὶ ὁ λόγος ἦν πρὸς τὸν θεόν, καὶ θεὸς ἦν ὁ λόγος.\r\n"
        "2 ΛΟΓΟΣ ἀγάπη ἠγάπησεν ἀγαπᾷ ς Σ σ\r\nCHAPTER 2\r\n1 \u0301ὁ λόγος\u0345\r\n\u0300λογος";
    const std::string hebrew =
        "CHAPTER 1\r\n1 בְּרֵאשִׁ֖ית בָּרָ֣א אֱלֹהִ֑ים\r\n2 ב\u05BC\u05C1\u05B8 ב\u05C1\u05BC\u05B8 שלום\r";
    const std::string hard =
        "CHAPTER 3\r\n1 İstanbul ﬃ ΐ a\U0001F600 \xFF\xCE\r\n\xE1\xBC\r\n2 CHAPTER word \nlove\r\r\n"
        "chapter 4\r\n1 x\u0301\u0301love DIE STRAẞE\r\nCHAPTER\u0301 5\r\n1 stra\u00DFe";
    test::WriteUtf8Testament(*folder_, "ot", {{"Ἰωάννης", english}, {"Genesis", hebrew}});
    test::WriteUtf8Testament(*folder_, "nt", {{"Λόγος", greek}, {"Hard", hard}});
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  static TempFolder* folder_;
  static std::array<std::string, 2> prefixes_;
};
TempFolder* Utf8SearchTest::folder_ = nullptr;
std::array<std::string, 2> Utf8SearchTest::prefixes_;

struct QueryCase {
  const char* name;
  std::string query;
  bool wordSearch;
  bool ignoreAccents;
  int hits;  // lines found, so that a query that finds nothing in both shows
};
void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

class Utf8QueryTest : public Utf8SearchTest, public testing::WithParamInterface<QueryCase> {};

TEST_P(Utf8QueryTest, FindsWhatEveryLineFoldedWithItsMapFinds) {
  const QueryCase& c = GetParam();
  const MatchRules rules{.encoding = TextEncoding::kUtf8, .wordSearch = c.wordSearch, .ignoreAccents = c.ignoreAccents};
  const KeywordSearchResult fast = KeywordSearch(prefixes_, c.query, rules, kRoomy);
  test::ExpectSameSearchResult(fast, LineByLineSearch(prefixes_, c.query, rules));
  EXPECT_EQ(fast.hitCount, c.hits);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, Utf8QueryTest,
    testing::Values(QueryCase{"AsciiWord", "love", true, false, 43}, QueryCase{"AsciiAnywhere", "love", false, false, 44},
                    QueryCase{"AsciiAccentsIgnored", "LOVE", true, true, 43},
                    QueryCase{"BeforeACombiningMark", "jose", false, false, 0},
                    QueryCase{"WithItsMark", "JOSÉ", false, false, 1}, QueryCase{"MarkIgnored", "jose", true, true, 1},
                    QueryCase{"SharpS", "strasse", false, false, 3}, QueryCase{"SharpSWhole", "ss", false, false, 3},
                    QueryCase{"GreekWord", "λογος", true, true, 3}, QueryCase{"GreekWithAccents", "λόγος", true, false, 2},
                    QueryCase{"FinalSigma", "Σ", true, false, 1}, QueryCase{"Subscript", "αγαπα", false, true, 1},
                    QueryCase{"HebrewPointsIgnored", "בראשית", false, true, 1},
                    QueryCase{"HebrewMarksInAnyOrder", "ב\u05BC\u05C1\u05B8", true, false, 1},
                    QueryCase{"DottedCapitalI", "i\u0307stanbul", true, false, 1},
                    QueryCase{"Ligature", "ffi", true, false, 1}, QueryCase{"LineEndInside", "\nlove", false, false, 1},
                    QueryCase{"ChapterWord", "chapter", false, false, 8},
                    QueryCase{"Emoji", "a\U0001F600", false, false, 1}),
    [](const testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

// Random books of pieces that fold in every way, so that matches fall on
// both sides of line ends, of the text's first non-ASCII byte and of the
// sixteen-byte runs of ASCII. A LF never follows a CR and a dropped accent:
// the search then takes the two for one line end, where a line reader does
// not, and the plain search here would differ for that alone.
std::string RandomBook(std::mt19937& random) {
  static const std::vector<std::string> pieces = {
      "a", "b", "A", "B", " ", "love ", "LOVE", "ß", "ss", "é", "e\u0301", "\u0301", "\u0345", "Σ", "ς", "ἀγάπη",
      "\u05BC\u05C1", "\u05C1\u05BC", "\xCE", "\xFF", "\r\n", "\r\n", "\r", " \n", "\r\nCHAPTER 7\r\n", "\r\nchapter 2",
      "\r\nCHAPTER\r\n", "0123456789abcdefABCDEF ", "İ"};
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 300);
  std::uniform_int_distribution<int> asciiFirst(0, 3);
  std::string text;
  // Often a long ASCII start, as in an English Bible.
  for (int i = asciiFirst(random) * 30; i > 0; --i) text += "1 And the LORD spake. ";
  for (int i = length(random); i > 0; --i) text += pieces[pick(random)];
  return text;
}

TEST(Utf8SearchScan, AgreesWithALineByLineSearchOnRandomBooks) {
  std::mt19937 random(20261213);
  const std::vector<std::pair<std::string, bool>> queries = {
      {"a", false}, {"ab", true}, {"love", true}, {"s", false}, {"ss", true}, {"e", true}, {"é", false},
      {"σ", false}, {"αγαπη", true}, {"\nA", false}, {"chapter", false}, {"ב", false}, {"and the", false}};
  for (int round = 0; round < 20; ++round) {
    TempFolder data;
    const std::array<std::string, 2> prefixes = test::MakeUtf8Folder(data);
    test::WriteUtf8Testament(data, "ot", {{"One", RandomBook(random)}, {"Δύο", RandomBook(random)}});
    test::WriteUtf8Testament(data, "nt", {{"Three", RandomBook(random)}});
    for (const auto& [query, wordSearch] : queries) {
      for (const bool ignoreAccents : {false, true}) {
        SCOPED_TRACE("round " + std::to_string(round) + " query '" + query + "'" + (ignoreAccents ? " bare" : ""));
        const MatchRules rules{.encoding = TextEncoding::kUtf8, .wordSearch = wordSearch, .ignoreAccents = ignoreAccents};
        test::ExpectSameSearchResult(KeywordSearch(prefixes, query, rules, kRoomy), LineByLineSearch(prefixes, query, rules));
      }
    }
  }
}

// A text prepared for a scan answers every question as the text folded
// whole with its map does, asked in any order.
TEST(Utf8ScanMapping, AnswersAsTheWholeMapDoes) {
  std::mt19937 random(1213);
  for (int round = 0; round < 30; ++round) {
    const std::string text = RandomBook(random);
    for (const bool ignoreAccents : {false, true}) {
      SCOPED_TRACE("round " + std::to_string(round) + (ignoreAccents ? " bare" : ""));
      const MatchRules rules{.encoding = TextEncoding::kUtf8, .ignoreAccents = ignoreAccents};
      MatchableText whole, scan;
      whole.Assign(text, rules);
      scan.AssignForScan(text, rules);
      ASSERT_EQ(scan.Folded(), whole.Folded());
      const std::size_t size = whole.Folded().size();
      for (std::size_t i = 0; i <= size + 1; ++i) ASSERT_EQ(scan.ToText(i), whole.ToText(i)) << i;
      for (std::size_t i = size + 1; i-- > 0;) ASSERT_EQ(scan.ToText(i), whole.ToText(i)) << i;
      for (std::size_t i = 0; i <= text.size(); ++i) ASSERT_EQ(scan.FromText(i), whole.FromText(i)) << i;
      for (std::size_t i = text.size() + 1; i-- > 0;) ASSERT_EQ(scan.FromText(i), whole.FromText(i)) << i;
      for (std::size_t begin = 0; begin <= size; ++begin) {
        for (std::size_t end = begin; end <= std::min(size, begin + 8); ++end) {
          ASSERT_EQ(scan.IsWholeCharacters(begin, end), whole.IsWholeCharacters(begin, end)) << begin << "-" << end;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vl
