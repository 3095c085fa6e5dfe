/*
 * Tests reading the catalogue. ReadCatalogueItems splits text into its first six items.
 * LoadCatalogue finds the catalogue in a folder and joins most items onto that folder. JoinPath
 * adds a name to a folder with at most one separator between them. The item cases cover the
 * separators, blank handling, quoting and the errors for short, unclosed or binary input. The
 * LoadCatalogue tests use the fixture data folder and temporary folders, while JoinPath and
 * VersionText are checked on plain strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session/catalogue.h"
#include "core/files/paths.h"
#include "fixture_texts.h"
#include "temp_folder.h"
#include "core/text/app_error.h"

namespace vl {
namespace {

using Items = std::vector<std::string>;

struct ItemsCase {
  const char* name;
  // A std::string rather than a C string, so control bytes and line ends pass through intact.
  std::string content;
  Items expected;
};
void PrintTo(const ItemsCase& c, std::ostream* os) { *os << c.name; }

class CatalogueItemsTest : public testing::TestWithParam<ItemsCase> {};

// The whole vector is compared, so returning more or fewer than six items fails the case.
TEST_P(CatalogueItemsTest, ReadsSixItems) { EXPECT_EQ(ReadCatalogueItems(GetParam().content), GetParam().expected); }

// The folder items keep their trailing backslash as read.
const Items kPlain{"Title", "ot\\", "nt\\", "words.dic", "names.dic", "units.rtf"};

// A comma, CR LF or a lone CR each end an item, and the last item needs no line end. Blanks and
// tabs before an item are skipped, but trailing ones are kept. A quoted item keeps commas, blanks
// and line ends, and text after its closing quote up to the next comma is dropped: "\"ot\\\"x"
// gives ot\. Two adjacent commas give an empty item. Anything after the sixth item is never read.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueItemsTest,
    testing::Values(
        ItemsCase{"OneLine", "Title,ot\\,nt\\,words.dic,names.dic,units.rtf\r\n", kPlain},
        ItemsCase{"OnePerLine", "Title\r\not\\\r\nnt\\\r\nwords.dic\r\nnames.dic\r\nunits.rtf\r\n", kPlain},
        ItemsCase{"LinesAndCommas", "Title,ot\\\r\nnt\\,words.dic\r\nnames.dic,units.rtf", kPlain},
        ItemsCase{"LoneCrEndsAnItem", "Title\rot\\\rnt\\\rwords.dic\rnames.dic\runits.rtf", kPlain},
        ItemsCase{"NoLineEndAtAll", "Title,ot\\,nt\\,words.dic,names.dic,units.rtf", kPlain},
        ItemsCase{"BlanksBeforeItemsSkipped", "  Title,   ot\\,\tnt\\, words.dic,names.dic,  units.rtf", kPlain},
        ItemsCase{"TrailingBlankKept",
                  "Sample Edition ,ot\\,nt\\,words.dic,names.dic,units.rtf",
                  {"Sample Edition ", "ot\\", "nt\\", "words.dic", "names.dic", "units.rtf"}},
        ItemsCase{"QuotedKeepsCommasAndBlanks",
                  "\"Title, second edition  \",ot\\,nt\\,words.dic,names.dic,units.rtf",
                  {"Title, second edition  ", "ot\\", "nt\\", "words.dic", "names.dic", "units.rtf"}},
        ItemsCase{"AfterClosingQuoteDiscarded",
                  "\"Title\" and more,\"ot\\\"x,nt\\,words.dic,names.dic,units.rtf",
                  kPlain},
        ItemsCase{"QuotedAcrossTheLineEnd",
                  "\"Ti\r\ntle\",ot\\,nt\\,words.dic,names.dic,units.rtf",
                  {"Ti\r\ntle", "ot\\", "nt\\", "words.dic", "names.dic", "units.rtf"}},
        ItemsCase{"EmptyItem", "Title,,nt\\,words.dic,names.dic,units.rtf",
                  {"Title", "", "nt\\", "words.dic", "names.dic", "units.rtf"}},
        ItemsCase{"MoreThanSixIgnored", "Title,ot\\,nt\\,words.dic,names.dic,units.rtf,extra,\x01\x02", kPlain}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
  const char* name;
  // Built with an explicit length where needed, so embedded NUL bytes stay part of the content.
  std::string content;
  // The err number the read is expected to throw.
  int error;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadCatalogueTest : public testing::TestWithParam<BadCase> {};

// Only the error number is matched exactly; the description just has to be non-empty.
TEST_P(BadCatalogueTest, IsAnError) {
  try {
    ReadCatalogueItems(GetParam().content);
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), GetParam().error);
    EXPECT_FALSE(e.Description().empty());
  }
}

// Running out before the sixth item is InputPastEndOfFile. This includes an unclosed quote, which
// swallows the rest of the text. The binary content gives BadFileNameOrNumber instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCatalogueTest,
    testing::Values(BadCase{"Empty", "", err::InputPastEndOfFile},
                    BadCase{"OnlyBlanks", "   \t ", err::InputPastEndOfFile},
                    BadCase{"FiveItems", "Title,ot\\,nt\\,words.dic,names.dic", err::InputPastEndOfFile},
                    BadCase{"FiveItemsOnLines", "Title\r\not\\\r\nnt\\\r\nwords.dic\r\nnames.dic\r\n",
                            err::InputPastEndOfFile},
                    BadCase{"UnclosedQuote", "\"Title,ot\\,nt\\,words.dic,names.dic,units.rtf",
                            err::InputPastEndOfFile},
                    BadCase{"Binary", std::string("\x7F" "ELF\x02\x01,\x00\x00\x03,\x04\x05,\x06,\x07,\x08\x09", 21),
                            err::BadFileNameOrNumber}),
    [](const auto& info) { return std::string(info.param.name); });

// The title keeps its trailing blank. The two folder items, the word dictionary and the units
// table are joined to the folder with a backslash, but the names dictionary item is left exactly
// as read.
TEST(LoadCatalogue, FixtureItemsJoinedToTheFolderExceptTheNames) {
  const Catalogue c = LoadCatalogue(fixture::kDataFolder);
  EXPECT_EQ(c.title, "Sample Edition ");
  EXPECT_EQ(c.prefixes[0], fixture::kDataFolder + "\\ot\\");
  EXPECT_EQ(c.prefixes[1], fixture::kDataFolder + "\\nt\\");
  EXPECT_EQ(c.wordDictionaryPath, fixture::kDataFolder + "\\words.dic");
  EXPECT_EQ(c.namesDictionaryPath, "names.dic");
  EXPECT_EQ(c.unitsTable, fixture::kDataFolder + "\\units.rtf");
}

// The file is written as Bible.DAT, so it is also found in mixed case. The folder already ends in
// a backslash, so the join adds none.
TEST(LoadCatalogue, FolderEndingInSeparatorGetsNoSecondOne) {
  const TempFolder folder;
  folder.Write("Bible.DAT", "T,a\\,b\\,w,n,u\r\n");
  const Catalogue c = LoadCatalogue(folder.Path().string() + "\\");
  EXPECT_EQ(c.prefixes[0], folder.Path().string() + "\\a\\");
  EXPECT_EQ(c.namesDictionaryPath, "n");
}

// An empty folder has no catalogue, so loading throws FileNotFound.
TEST(LoadCatalogue, MissingCatalogueIsError53) {
  const TempFolder folder;
  try {
    LoadCatalogue(folder.Path().string());
    FAIL() << "no error";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), err::FileNotFound);
  }
}

struct JoinCase {
  const char* name;
  std::string folder, fileName, separator, expected;
};
void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }

class JoinPathTest : public testing::TestWithParam<JoinCase> {};

TEST_P(JoinPathTest, Joins) {
  const JoinCase& c = GetParam();
  // JoinPath adds the separator only when the folder does not already end with it. So "C:\\data"
  // gets one, and "C:\\data\\" does not.
  EXPECT_EQ(JoinPath(c.folder, c.fileName, c.separator), c.expected);
}

// An empty folder still gets a separator ("\\name"). An empty name leaves the folder ending in one
// separator. Only the given separator counts, so "a\\" with "/" gets both. The last character is
// upper-cased before comparing, so "abcX" already ends with "x".
INSTANTIATE_TEST_SUITE_P(
    Cases, JoinPathTest,
    testing::Values(JoinCase{"DriveRoot", "C:\\", "bible.dat", "\\", "C:\\bible.dat"},
                    JoinCase{"Folder", "C:\\data", "bible.dat", "\\", "C:\\data\\bible.dat"},
                    JoinCase{"FolderWithSeparator", "C:\\data\\", "bible.dat", "\\", "C:\\data\\bible.dat"},
                    JoinCase{"EmptyFolder", "", "name", "\\", "\\name"},
                    JoinCase{"EmptyName", "C:\\data", "", "\\", "C:\\data\\"},
                    JoinCase{"EmptyNameFolderWithSeparator", "C:\\data\\", "", "\\", "C:\\data\\"},
                    JoinCase{"OtherSeparator", "a", "b", "/", "a/b"},
                    JoinCase{"OtherSeparatorPresent", "a/", "b", "/", "a/b"},
                    JoinCase{"OnlyTheGivenSeparatorCounts", "a\\", "b", "/", "a\\/b"},
                    // The last character is compared upper-cased.
                    JoinCase{"LetterSeparatorIgnoresCase", "abcX", "n", "x", "abcXn"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JoinPath, SeparatorDefaultsToBackslash) { EXPECT_EQ(JoinPath("ot", "map.txt"), "ot\\map.txt"); }

// Compared as exact text, so this expectation has to change whenever the version does.
TEST(VersionText, IsMajorMinorRevision) { EXPECT_EQ(VersionText(), "1.0.57"); }

}  // namespace
}  // namespace vl
