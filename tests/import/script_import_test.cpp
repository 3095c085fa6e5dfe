// The test Bibles in other scripts (Greek, Hebrew, Russian, Chinese, Arabic),
// made by SWORD's own osis2mod, imported by the importer just built and read
// back through the reader's core: every verse equal to SWORD's stripped text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/canon/bible_books.h"
#include "core/files/line_reader.h"
#include "core/lookup/reference_lookup.h"
#include "core/parallel/bible_by_key.h"
#include "core/search/keyword_search.h"
#include "core/session/catalogue.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "core/text/utf8.h"
#include "core/canon/canon_books.h"
#include "import/verse_text.h"
#include "sword_fixture_modules.h"
#include "temp_folder.h"

namespace vl::import {
namespace {

namespace fs = std::filesystem;

// Blanks run together and trimmed, as the reader's verse bodies are.
std::string Collapsed(std::string_view text) {
  std::string out;
  bool blank = true;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (space && blank) continue;
    out += space ? ' ' : c;
    blank = space;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
  }
  return out;
}

// The title lines of a chapter: those between its heading and verse 1.
std::string ChapterTitle(const Catalogue& catalogue, int book, int chapter) {
  const std::optional<BookPlace> place = catalogue.books.PlaceOf(book);
  if (!place) return {};
  const std::vector<BookRecord> records =
      ReadMapFile(catalogue.prefixes[static_cast<std::size_t>(place->testament)], catalogue.encoding);
  LineReader lines = LineReader::OpenFile(BookFilePath(catalogue.prefixes[static_cast<std::size_t>(place->testament)],
                                                       ListedName(records[static_cast<std::size_t>(place->row)]),
                                                       catalogue.encoding));
  const std::optional<std::string> text = ReadChapter(lines, static_cast<std::int16_t>(chapter));
  if (!text) return {};
  LineReader chapterLines(*text);
  std::string_view line, title;
  chapterLines.Next(line);  // the heading
  while (chapterLines.Next(line) && !(line.size() > 0 && line[0] >= '0' && line[0] <= '9')) title = line;
  return std::string(title);
}

struct ScriptModule {
  const char* module;
  int verses;            // as SWORD gives them, empty ones left out
  int books;             // books the module holds
  bool oldTestament, newTestament;
  bool rightToLeft;
};
void PrintTo(const ScriptModule& m, std::ostream* os) { *os << m.module; }

// Each module imported once for the whole run, by the tool as a user runs it.
const Catalogue& Imported(const std::string& module) {
  static TempFolder root("vl-script-import");
  static std::map<std::string, Catalogue> imported;
  if (const auto found = imported.find(module); found != imported.end()) return found->second;
  const fs::path folder = root.Path() / module;
  const std::string command = "'" VERSALUME_IMPORT_TOOL "' --quiet --sword-path '" VERSALUME_SWORD_FIXTURES
                              "' --module " +
                              module + " '" + folder.string() + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return imported.emplace(module, LoadCatalogue(folder.string())).first->second;
}

using ScriptImport = testing::TestWithParam<ScriptModule>;

// Every verse SWORD holds is in the import, byte for byte as SWORD strips it
// (blanks collapsed); a psalm's title stands on its own line before verse 1.
TEST_P(ScriptImport, EveryVerseAsTheSwordLibraryGivesIt) {
  const ScriptModule& m = GetParam();
  const Catalogue& catalogue = Imported(m.module);
  EXPECT_EQ(catalogue.encoding, TextEncoding::kUtf8);
  EXPECT_EQ(catalogue.rightToLeft, m.rightToLeft);
  EXPECT_EQ(catalogue.books.HasTestament(0), m.oldTestament);
  EXPECT_EQ(catalogue.books.HasTestament(1), m.newTestament);
  EXPECT_EQ(static_cast<int>(catalogue.books.Books().size()), m.books);

  const test::SwordFixtureLibrary sword(VERSALUME_SWORD_FIXTURES);
  BibleByKey imported(catalogue);
  int compared = 0, titled = 0;
  std::vector<std::string> differing;
  for (const test::SwordVerse& verse : sword.Verses(m.module)) {
    const int book = BookOfOsis(verse.book).value_or(0);
    ASSERT_GT(book, 0) << verse.book;
    const ChapterVerses& chapter = imported.Chapter(book, verse.chapter);
    const auto ours = chapter.verses.find(verse.verse);
    // The importer makes quotes straight in every Bible, as it always has.
    const std::string theirs = Collapsed(StraightenQuotes(verse.text));
    ++compared;
    const std::string where = verse.book + " " + std::to_string(verse.chapter) + ":" + std::to_string(verse.verse);
    if (ours == chapter.verses.end()) {
      differing.push_back(where + ": missing");
      continue;
    }
    EXPECT_TRUE(utf8::IsValid(ours->second)) << where;
    if (ours->second == theirs) continue;
    const std::string title = Collapsed(ChapterTitle(catalogue, book, verse.chapter));
    if (verse.verse == 1 && !title.empty() && theirs == title + " " + ours->second) {
      ++titled;
      continue;
    }
    // The library's plain text glues a translators' insertion to the word
    // beside it; the reader keeps a blank there.
    if (WithoutBlanks(ours->second) == WithoutBlanks(theirs) && ours->second.size() > theirs.size()) continue;
    differing.push_back(where + ": ours '" + ours->second + "', SWORD's '" + theirs + "'");
  }
  EXPECT_EQ(compared, m.verses);
  EXPECT_TRUE(differing.empty()) << differing.size() << " differ, the first: " << differing.front();
  EXPECT_LE(titled, 1);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ScriptImport,
                         testing::Values(ScriptModule{"VlGreekNT", 87, 1, false, true, false},
                                         ScriptModule{"VlHebrewOT", 34, 1, true, false, true},
                                         ScriptModule{"VlRussian", 7, 2, true, true, false},
                                         ScriptModule{"VlChinese", 2, 1, false, true, false},
                                         ScriptModule{"VlArabic", 2, 2, true, true, true}),
                         [](const auto& info) { return std::string(info.param.module); });

// Looked up by their own names, by the forms of their language and by the
// English names; searched with accents and points left aside.
struct LookupCase {
  const char* name;
  const char* module;
  std::string reference;
  std::string startsWith;  // the passage's first words, its verse number first
};
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

using ScriptLookup = testing::TestWithParam<LookupCase>;

TEST_P(ScriptLookup, FindsThePassage) {
  const LookupCase& c = GetParam();
  const Catalogue& catalogue = Imported(c.module);
  ScriptureStore store(catalogue.prefixes, nullptr, catalogue.encoding, catalogue.books);
  const LookupResult result = LookupReference(c.reference, store);
  EXPECT_EQ(result.passage.rfind(c.startsWith, 0), 0u) << result.heading << ": " << result.passage;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ScriptLookup,
    testing::Values(LookupCase{"GreekByEnglishName", "VlGreekNT", "joh 1:1", "1 Ἐν ἀρχῇ ἦν ὁ λόγος"},
                    LookupCase{"GreekByGreekName", "VlGreekNT", "Ιωάννης 1:1", "1 Ἐν ἀρχῇ ἦν ὁ λόγος"},
                    LookupCase{"GreekByGreekNameInCapitals", "VlGreekNT", "ΙΩΑΝΝΗΣ 1:1", "1 Ἐν ἀρχῇ ἦν ὁ λόγος"},
                    LookupCase{"GreekByGreekAbbreviation", "VlGreekNT", "Ιω 1:1", "1 Ἐν ἀρχῇ ἦν ὁ λόγος"},
                    LookupCase{"HebrewByEnglishName", "VlHebrewOT", "gen 1:1", "1 בְּרֵאשִׁ֖ית"},
                    LookupCase{"HebrewByOwnName", "VlHebrewOT", "בראשית 1:1", "1 בְּרֵאשִׁ֖ית"},
                    LookupCase{"RussianByOwnName", "VlRussian", "Иоанна 3:16", "16 Ибо так возлюбил Бог мир"},
                    LookupCase{"RussianByForm", "VlRussian", "Ин 3:16", "16 Ибо так возлюбил Бог мир"},
                    LookupCase{"ChineseByEnglishName", "VlChinese", "john 3:16", "16 神愛世人"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SearchCase {
  const char* name;
  const char* module;
  std::string query;
  bool wordSearch, ignoreAccents;
  std::vector<std::string> references;  // of the lines found, as the results begin
};
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

using ScriptSearch = testing::TestWithParam<SearchCase>;

TEST_P(ScriptSearch, FindsTheLines) {
  const SearchCase& c = GetParam();
  const Catalogue& catalogue = Imported(c.module);
  const KeywordSearchResult result = KeywordSearch(
      catalogue.prefixes, c.query, MatchRules{catalogue.encoding, c.wordSearch, c.ignoreAccents}, 1 << 20);
  ASSERT_EQ(result.outcome, KeywordSearchResult::Outcome::Completed);
  std::vector<std::string> found;
  for (const SearchHit& hit : result.hits) {
    const std::string_view entry = std::string_view(result.text).substr(hit.entryOffset);
    found.emplace_back(entry.substr(0, entry.find(' ', entry.find(':'))));
  }
  EXPECT_EQ(found, c.references);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ScriptSearch,
    // Genesis 1:21 has the verb only as וַיִּבְרָא, inside a word: a word search passes it by.
    testing::Values(SearchCase{"GreekWithoutAccents", "VlGreekNT", "λογος", true, true, {"John 1:1", "John 1:14"}},
                    SearchCase{"GreekAccentsKeptFindsNone", "VlGreekNT", "λογος", true, false, {}},
                    SearchCase{"GreekAsWritten", "VlGreekNT", "λόγος", true, false, {"John 1:1", "John 1:14"}},
                    SearchCase{"GreekCapitalsFold", "VlGreekNT", "ΛΌΓΟΣ", true, false, {"John 1:1", "John 1:14"}},
                    SearchCase{"HebrewWithoutPoints", "VlHebrewOT", "ברא", true, true,
                               {"\xD7\x91\xD7\xA8\xD7\x90\xD7\xA9\xD7\x99\xD7\xAA 1:1",
                                "\xD7\x91\xD7\xA8\xD7\x90\xD7\xA9\xD7\x99\xD7\xAA 1:27",
                                "\xD7\x91\xD7\xA8\xD7\x90\xD7\xA9\xD7\x99\xD7\xAA 2:3"}},
                    SearchCase{"ChineseInsideARun", "VlChinese", "世人", true, false, {"John 3:16"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl::import
