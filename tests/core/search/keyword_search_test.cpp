/*
 * Tests KeywordSearch over an ot and an nt data folder. It reads each testament's map file and
 * then each listed book, and lists every line that holds the search text as an entry "Book
 * chapter:line" followed by two CR LF. For each entry it also records a SearchHit with the entry's
 * offset, testament, book index, chapter, line in chapter and verse. The outcome is Completed,
 * TooManyResults when the entries exceed the given byte capacity, or Failed with an error number
 * and description, and the entries found before it are kept. A line-by-line reference search is
 * run against the fast scan on random books.
 */
#include "core/search/keyword_search.h"
#include "search_result_comparison.h"

#include <gtest/gtest.h>

#include "core/canon/chapter_verses.h"

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/files/data_files.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "testament_files.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"
#include "core/files/line_reader.h"
#include "core/text/numbers.h"

namespace vl {
namespace {

using Outcome = KeywordSearchResult::Outcome;
// Large enough that no test here reaches the capacity unless it means to.
constexpr std::size_t kRoomy = 64 * 1024 * 1024;

// Testament order is ot then nt, and testament index 0 or 1 in each hit follows it.
std::array<std::string, 2> FixturePrefixes() {
  const std::string root = std::string(VERSALUME_FIXTURES) + "/search/bible/";
  return {root + "ot/", root + "nt/"};
}

// Lays out expected entries as the search does: each entry followed by two CR LF.
std::string Entries(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n\r\n";
  return text;
}

struct SearchTextCase {
  const char* name;
  std::string query;
  bool wordSearch;
  std::string expected;
};

void PrintTo(const SearchTextCase& c, std::ostream* os) { *os << c.name; }

class KeywordSearchTextTest : public testing::TestWithParam<SearchTextCase> {};

TEST_P(KeywordSearchTextTest, BuildsTheSearchText) {
  EXPECT_EQ(KeywordSearchText(GetParam().query, GetParam().wordSearch), GetParam().expected);
}

// Word search trims both ends and puts one blank first. Plain search keeps typed blanks and only
// upper-cases, cp1252 letters included.
INSTANTIATE_TEST_SUITE_P(
    Queries, KeywordSearchTextTest,
    testing::Values(SearchTextCase{"WordSearchTrimsAndPutsOneBlankFirst", "  love  ", true, " LOVE"},
                    SearchTextCase{"PlainSearchKeepsTypedBlanks", " love ", false, " LOVE "},
                    SearchTextCase{"PhraseKeepsInnerBlanks", "God  so", true, " GOD  SO"},
                    SearchTextCase{"CodePageUpperCase", "caf\xE9 \xFF", false, "CAF\xC9 \x9F"}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeywordCase {
  const char* name;
  std::string query;
  bool wordSearch;
  std::vector<std::string> entries;
};

void PrintTo(const KeywordCase& c, std::ostream* os) { *os << c.name; }

class KeywordSearchFixtureTest : public testing::TestWithParam<KeywordCase> {};

TEST_P(KeywordSearchFixtureTest, ListsEveryMatchingLineInOrder) {
  const KeywordCase& c = GetParam();
  const KeywordSearchResult result = KeywordSearch(FixturePrefixes(), c.query, c.wordSearch, kRoomy);
  EXPECT_EQ(result.outcome, Outcome::Completed) << result.errorDescription;
  EXPECT_EQ(result.text, Entries(c.entries));
  EXPECT_EQ(result.hitCount, static_cast<std::int32_t>(c.entries.size()));
}

// Word search needs a blank before the word, so "loved" and "loveth" match but GLOVE and a line
// that starts with "love" do not. A line before any heading has an empty chapter. "Exodus 12:"
// shows the last chapter of the book before carried into the next book's entry until its first
// heading. A lone LF does not end a line.
const std::vector<std::string> kLoveWords = {
    "Genesis :A preface of love before any heading",
    "Genesis 1:1 In the beginning God created love.",
    "Genesis 2:1 They loved much and he loveth all.",
    "Exodus 12:An opening line of love before the first heading.",
    "Exodus 1:2 And the love of many\nshall wax cold.",
    "John 3:16 For God so loved the world,",
    "Jude 1:1 Keep yourselves in the love of God",
};

// The plain search cases add the matches inside words and at line starts, among them a line after
// a lone CR, which does end a line. A heading line is listed with its own chapter number,
// formatted (012 becomes 12). Word search never matches a heading because "CHAPTER" has no blank
// before it. A query of blanks alone finds no entries.
INSTANTIATE_TEST_SUITE_P(
    Fixture, KeywordSearchFixtureTest,
    testing::Values(
        KeywordCase{"WordSearchFindsWordBeginningsAfterABlank", "love", true, kLoveWords},
        KeywordCase{"WordSearchIgnoresQueryBlanksAndCase", "  LoVe ", true, kLoveWords},
        KeywordCase{"PlainSearchFindsLoveInsideWordsAndAtLineStart", "love", false,
                    {"Genesis :A preface of love before any heading",
                     "Genesis 1:1 In the beginning God created love.",
                     "Genesis 1:2 The hand in the GLOVE was warm.",
                     "Genesis 1:Love stands at the very start of this line.",
                     "Genesis 1:3 Brothers, (love) one another.",
                     "Genesis 2:1 They loved much and he loveth all.",
                     "Exodus 12:An opening line of love before the first heading.",
                     "Exodus 1:2 And the love of many\nshall wax cold.",
                     "Exodus 1:love after a lone CR.",
                     "John 3:16 For God so loved the world,",
                     "John 3:17 gloves and GLOVES.",
                     "Jude 1:1 Keep yourselves in the love of God"}},
        KeywordCase{"PlainSearchWithTypedBlanksFindsWholeWords", " love ", false,
                    {"Genesis :A preface of love before any heading",
                     "Exodus 12:An opening line of love before the first heading.",
                     "Exodus 1:2 And the love of many\nshall wax cold.",
                     "Jude 1:1 Keep yourselves in the love of God"}},
        KeywordCase{"WordSearchFindsGloveAsItsOwnWord", "glove", true,
                    {"Genesis 1:2 The hand in the GLOVE was warm.", "John 3:17 gloves and GLOVES."}},
        KeywordCase{"PlainSearchMatchesEveryHeadingWithItsOwnChapter", "chapter", false,
                    {"Genesis 1:CHAPTER 1", "Genesis 2:Chapter 2", "Genesis 2:2 Read the chapter again.",
                     "Genesis 12:CHAPTER 012", "Exodus 1:Chapter 1", "John 3:CHAPTER 3", "Jude 1:Chapter 1"}},
        KeywordCase{"WordSearchNeverMatchesAHeading", "chapter", true, {"Genesis 2:2 Read the chapter again."}},
        KeywordCase{"CodePageLettersMatchEitherCase", "caf\xE9", true,
                    {"Genesis 12:1 Caf\xE9 au lait for everyone.", "Genesis 12:2 CAF\xC9 NOIR is strong."}},
        KeywordCase{"PhraseAcrossALoneLineFeed", "many\nshall", false,
                    {"Exodus 1:2 And the love of many\nshall wax cold."}},
        KeywordCase{"NothingMatches", "zebra", true, {}},
        KeywordCase{"BlanksOnlySearchNothing", "   ", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The capacity fits exactly the first two entries. The third match is counted but not added, and
// it ends the search, so hitCount is 3 while the text holds two entries.
TEST(KeywordSearchCapacity, TheEntryThatDoesNotFitEndsTheSearchAndIsCounted) {
  const std::string firstTwo = Entries({kLoveWords[0], kLoveWords[1]});
  const KeywordSearchResult exact = KeywordSearch(FixturePrefixes(), "love", true, firstTwo.size());
  EXPECT_EQ(exact.outcome, Outcome::TooManyResults);
  EXPECT_EQ(exact.hitCount, 3);
  EXPECT_EQ(exact.text, firstTwo);

  // With no room at all the first match ends the search, counted once, and the text stays empty.
  const KeywordSearchResult none = KeywordSearch(FixturePrefixes(), "love", true, 0);
  EXPECT_EQ(none.outcome, Outcome::TooManyResults);
  EXPECT_EQ(none.hitCount, 1);
  EXPECT_EQ(none.text, "");

  const std::string all = Entries(kLoveWords);
  // A capacity equal to the full text is enough, so a result that fills it exactly still
  // completes.
  const KeywordSearchResult fits = KeywordSearch(FixturePrefixes(), "love", true, all.size());
  EXPECT_EQ(fits.outcome, Outcome::Completed);
  EXPECT_EQ(fits.text, all);
}

TEST(KeywordSearchErrors, MissingBookFileKeepsTheEntriesBeforeIt) {
  TempFolder data;
  const std::array<std::string, 2> prefixes = test::MakeTestaments(data);
  test::WriteTestament(data, "ot", {{"Alpha", "CHAPTER 1\r\n1 love one\r\n2 love two\r\n"}});
  // The nt map lists Ghost and Omega, but their files are not written. The ot entries are kept and
  // the search fails at Ghost with FileNotFound.
  test::WriteTestament(data, "nt", {{"Ghost", ""}, {"Omega", "1 love three\r\n"}}, false);
  const KeywordSearchResult result = KeywordSearch(prefixes, "love", true, kRoomy);
  EXPECT_EQ(result.outcome, Outcome::Failed);
  EXPECT_EQ(result.errorNumber, err::FileNotFound);
  EXPECT_EQ(result.errorDescription, "File not found");
  EXPECT_EQ(result.hitCount, 2);
  EXPECT_EQ(result.text, Entries({"Alpha 1:1 love one", "Alpha 1:2 love two"}));
}

// No nt map is written. The search makes an empty map file and completes, and the ot line before
// any heading is listed with an empty chapter.
TEST(KeywordSearchErrors, MissingMapFileIsCreatedEmptyAndAddsNothing) {
  TempFolder data;
  const std::array<std::string, 2> prefixes = test::MakeTestaments(data);
  test::WriteTestament(data, "ot", {{"Alpha", "1 love\r\n"}});
  const KeywordSearchResult result = KeywordSearch(prefixes, "love", true, kRoomy);
  EXPECT_EQ(result.outcome, Outcome::Completed);
  EXPECT_EQ(result.text, Entries({"Alpha :1 love"}));
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "nt" / "map.txt"));
  EXPECT_EQ(std::filesystem::file_size(data.Path() / "nt" / "map.txt"), 0u);
}

std::string RepeatedLines(std::string_view line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text.append(line).append("\r\n");
  return text;
}

// 32767 lines plus 2 more exceed the 16-bit signed range. The search fails with Overflow at the
// 32768th match, keeping the 32767 entries before it.
TEST(KeywordSearchErrors, HitCountPastTheSixteenBitRangeOverflows) {
  TempFolder data;
  const std::array<std::string, 2> prefixes = test::MakeTestaments(data);
  test::WriteTestament(data, "ot", {{"Many", RepeatedLines("a", 32767)}, {"More", "a\r\na\r\n"}});
  test::WriteTestament(data, "nt", {});
  const KeywordSearchResult result = KeywordSearch(prefixes, "a", false, kRoomy);
  EXPECT_EQ(result.outcome, Outcome::Failed);
  EXPECT_EQ(result.errorNumber, err::Overflow);
  EXPECT_EQ(result.errorDescription, "Overflow");
  EXPECT_EQ(result.hitCount, 32767);
  // Each repeated piece already ends in CR LF, so adding the line end gives the same layout as
  // Entries.
  EXPECT_EQ(result.text, RepeatedLines("Many :a\r\n", 32767));
}

TEST(KeywordSearchErrors, TheLargestHitCountStillCompletes) {
  TempFolder data;
  const std::array<std::string, 2> prefixes = test::MakeTestaments(data);
  test::WriteTestament(data, "ot", {{"Many", RepeatedLines("a", 32767)}});
  test::WriteTestament(data, "nt", {});
  // "A" is upper-cased like the lines, so it matches each "a", and exactly 32767 hits still count
  // as a completed search.
  const KeywordSearchResult result = KeywordSearch(prefixes, "A", false, kRoomy);
  EXPECT_EQ(result.outcome, Outcome::Completed);
  EXPECT_EQ(result.hitCount, 32767);
}

TEST(KeywordSearchInput, ThousandCharacterKeyword) {
  const std::string word(1000, 'w');
  TempFolder data;
  const std::array<std::string, 2> prefixes = test::MakeTestaments(data);
  // Verse 1 holds the 1000-letter word plus "s", which matches as a word beginning. Verse 2 has
  // one letter less after its blank, so it does not match.
  test::WriteTestament(data, "ot", {{"Long", "CHAPTER 4\r\n1 " + word + "s\r\n2 " + word.substr(1) + "\r\n"}});
  test::WriteTestament(data, "nt", {});
  const KeywordSearchResult found = KeywordSearch(prefixes, word, true, kRoomy);
  EXPECT_EQ(found.outcome, Outcome::Completed);
  EXPECT_EQ(found.text, Entries({"Long 4:1 " + word + "s"}));
  const KeywordSearchResult longer = KeywordSearch(prefixes, word + "ww", true, kRoomy);
  EXPECT_EQ(longer.outcome, Outcome::Completed);
  EXPECT_EQ(longer.hitCount, 0);
}

TEST(KeywordSearchHits, NameTheBookChapterAndLineOfEachEntry) {
  const TempFolder data;
  const std::array<std::string, 2> prefixes = test::MakeTestaments(data);
  // Alpha holds a line before its heading and a lone CR between verses 1 and 2. Beta has its own
  // line before its heading and a heading written 012.
  test::WriteTestament(data, "ot", {{"Alpha", "love before\r\nCHAPTER 1\r\n1 a\r2 love\r\n"},
                                    {"Beta", "love again before\r\nCHAPTER 012\r\n1 b\r\n2 c\r\n3 love\r\n"}});
  test::WriteTestament(data, "nt", {{"Gamma", "CHAPTER 1\r\n1 love\r\n"}});
  const KeywordSearchResult found = KeywordSearch(prefixes, "love", false, kRoomy);
  ASSERT_EQ(found.hits.size(), 5u);
  // The second book's line before its first heading carries the first
  // book's chapter in the entry, but it belongs to no chapter of its own.
  EXPECT_EQ(found.text, Entries({"Alpha :love before", "Alpha 1:2 love", "Beta 1:love again before", "Beta 12:3 love",
                                 "Gamma 1:1 love"}));
  // The line before the first heading has no chapter.
  EXPECT_EQ(found.hits[0].chapter, std::nullopt);
  EXPECT_EQ(found.hits[1].chapter, 1.0);
  EXPECT_EQ(found.hits[1].lineInChapter, 2);  // a lone CR ends a line too
  EXPECT_EQ(found.hits[2].book, 1);
  EXPECT_EQ(found.hits[2].chapter, std::nullopt);
  EXPECT_EQ(found.hits[3].chapter, 12.0);
  EXPECT_EQ(found.hits[3].lineInChapter, 3);
  EXPECT_EQ(found.hits[4].testament, 1);
  EXPECT_EQ(found.hits[4].book, 0);
  // entryOffset is where the entry starts in the result text.
  EXPECT_EQ(found.hits[4].entryOffset, found.text.find("Gamma"));
}

// The search read line by line, the plain way, to check the fast scan against.
KeywordSearchResult LineByLineSearch(const std::array<std::string, 2>& prefixes, const std::string& searchText) {
  KeywordSearchResult result;
  // Declared outside the testament and book loops, so the entry text carries the previous book's
  // chapter until a heading is met, as the scan does.
  std::string chapter;
  for (int testament = 0; testament < 2; ++testament) {
    const std::string& prefix = prefixes[static_cast<std::size_t>(testament)];
    int book = 0;
    for (const BookRecord& record : ReadMapFile(prefix)) {
      const std::string name = ListedName(record);
      const std::string content = ReadDataFile(BookFilePath(prefix, name));
      LineReader lines(content);
      std::optional<double> bookChapter;
      std::int32_t lineInChapter = 0;
      for (std::string_view line; lines.Next(line); ++lineInChapter) {
        if (IsChapterLine(line)) {
          bookChapter = ChapterNumberOf(line);
          chapter = FormatNumber(*bookChapter);
          lineInChapter = 0;
        }
        // searchText comes from KeywordSearchText and is already upper-case, so only the line
        // needs upper-casing.
        if (cp1252::Upper(line).find(searchText) == std::string::npos) continue;
        ++result.hitCount;
        result.hits.push_back(SearchHit{result.text.size(), testament, book, bookChapter, bookChapter ? lineInChapter : 0,
                                        bookChapter ? LeadingVerseNumber(line) : std::nullopt});
        result.text += name + " " + chapter + ":" + std::string(line) + "\r\n\r\n";
      }
      ++book;
    }
  }
  return result;
}

// Random books over a small alphabet, with every kind of line end, so that
// matches fall at line starts and ends and on both sides of the 16-byte
// blocks of the scan.
std::string RandomBook(std::mt19937& random) {
  // Pieces give lone CR, lone LF and CR LF line ends, headings in both cases, a bare CHAPTER, and
  // cp1252 letters in both cases.
  static const std::vector<std::string> pieces = {
      "a", "b", "A", "B", " ", "\xE9", "\xC9", "\r\n", "\r\n", "\r", "\n", "\r\nCHAPTER 7\r\n", "\r\nchapter 2",
      "chapter", "\r\nCHAPTER\r\n", "ab ab", " ba"};
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 400);
  std::string text;
  // Up to 400 pieces, so books are often longer than a 16-byte block and sometimes empty.
  for (int i = length(random); i > 0; --i) text += pieces[pick(random)];
  return text;
}

TEST(KeywordSearchScan, AgreesWithALineByLineSearchOnRandomBooks) {
  // A fixed seed keeps each round's books the same on every run.
  std::mt19937 random(20261212);
  const std::vector<std::pair<std::string, bool>> queries = {
      {"a", false}, {"ab", true}, {"a b", false}, {"\xE9", true}, {"\xC9" "a", false}, {"chapter", false},
      {"\nA", false}, {"b\n", false}, {"ba ab", true}, {"aaaaaaaaaaaaaaaaaaaa", false}};
  for (int round = 0; round < 20; ++round) {
    TempFolder data;
  const std::array<std::string, 2> prefixes = test::MakeTestaments(data);
    test::WriteTestament(data, "ot", {{"One", RandomBook(random)}, {"Two", RandomBook(random)}});
    test::WriteTestament(data, "nt", {{"Three", RandomBook(random)}});
    for (const auto& [query, wordSearch] : queries) {
      SCOPED_TRACE("round " + std::to_string(round) + " query '" + query + "'");
      const KeywordSearchResult fast = KeywordSearch(prefixes, query, wordSearch, kRoomy);
      // The reference gets the search text built just as KeywordSearch builds it, so only the scan
      // itself is compared.
      const KeywordSearchResult plain = LineByLineSearch(prefixes, KeywordSearchText(query, wordSearch));
      test::ExpectSameSearchResult(fast, plain);
    }
  }
}

}  // namespace
}  // namespace vl
