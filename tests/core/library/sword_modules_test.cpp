/*
 * Tests the functions that read a tab-separated list of installed modules and choose which to
 * offer for import. ParseModuleList makes each line into a name, abbreviation, type and
 * description. BiblesToAdd keeps the Bible texts the library lacks, judging by folder name with
 * letter case ignored or by exact trimmed title, and sorts them by description. ModulesToAdd adds
 * commentaries after the Bibles, judged only against the library's commentaries. EditionTitleOf
 * gives the title a module's description becomes, and ModuleLabel the text shown for a module.
 */
#include "core/library/sword_modules.h"

#include <gtest/gtest.h>

#include "core/library/edition_title.h"

#include "bible_entry.h"

namespace vl {
namespace {

// Reduces a result to its names so whole lists compare in one check.
std::vector<std::string> Names(const std::vector<SwordModule>& modules) {
  std::vector<std::string> names;
  for (const SwordModule& m : modules) names.push_back(m.name);
  return names;
}

TEST(ParseModuleList, ReadsFourFieldsALineAndSkipsTheRest) {
  // Lines with fewer than four fields or an empty name are dropped, an empty abbreviation is kept,
  // a CRLF ending is stripped, and tabs after the fourth field stay in the description.
  const std::vector<SwordModule> modules = ParseModuleList(
      "KJV\tKJV\tBiblical Texts\tKing James Version\n"
      "Nave\t\tLexicons / Dictionaries\tNave's Topical Bible\r\n"
      "\n"
      "broken line without tabs\n"
      "Two\tT\tBiblical Texts\n"
      "\tX\tBiblical Texts\tno name\n"
      "Tabs\tT\tBiblical Texts\tA\tdescription with a tab");
  ASSERT_EQ(Names(modules), (std::vector<std::string>{"KJV", "Nave", "Tabs"}));
  EXPECT_EQ(modules[0].abbreviation, "KJV");
  EXPECT_EQ(modules[0].type, "Biblical Texts");
  EXPECT_EQ(modules[0].description, "King James Version");
  EXPECT_EQ(modules[1].abbreviation, "");
  EXPECT_EQ(modules[1].description, "Nave's Topical Bible");
  EXPECT_EQ(modules[2].description, "A\tdescription with a tab");
}

TEST(ParseModuleList, ALoneCrEndsALine) {
  // A lone CR also ends a line, and the trailing CR makes no empty module.
  const std::vector<SwordModule> modules =
      ParseModuleList("KJV\tKJV\tBiblical Texts\tKing James Version\rWEB\tWEB\tBiblical Texts\tWorld English Bible\r");
  ASSERT_EQ(Names(modules), (std::vector<std::string>{"KJV", "WEB"}));
  EXPECT_EQ(modules[0].description, "King James Version");
  EXPECT_EQ(modules[1].description, "World English Bible");
}

TEST(EditionTitleOf, IsTheDescriptionInTheCodePageWithSingleQuotes) {
  // Double quotes become single quotes.
  EXPECT_EQ(EditionTitleOf("Reina-Valera 1909 \"antigua\""), "Reina-Valera 1909 'antigua'");
  // Multi-byte UTF-8 sequences become single code-page bytes, as the expected strings show.
  EXPECT_EQ(EditionTitleOf("La Biblia en espa\xC3\xB1ol"), "La Biblia en espa\xF1ol");
  EXPECT_EQ(EditionTitleOf("Bible \xE2\x80\x94 \xC5\x99"), "Bible \x97 r");
}

// Fields are name, abbreviation, type and description.
const SwordModule kKjv{"KJV", "KJV", "Biblical Texts", "King James Version (1769)"};
const SwordModule kWeb{"WEB", "", "Biblical Texts", "World English Bible"};
const SwordModule kReina{"RV1909", "RV1909", "Biblical Texts", "Reina-Valera 1909 \"antigua\" espa\xC3\xB1ol"};
const SwordModule kNave{"Nave", "", "Lexicons / Dictionaries", "Nave's Topical Bible"};

struct OfferCase {
  const char* name;
  BibleLibrary library;
  std::vector<std::string> offered;
};
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class BiblesToAddTest : public testing::TestWithParam<OfferCase> {};

TEST_P(BiblesToAddTest, OffersTheBiblesNotInTheLibraryByDescription) {
  // The input is not in description order, so the expected order can only come from sorting; Nave
  // is a dictionary and is never in an expected list.
  EXPECT_EQ(Names(BiblesToAdd({kWeb, kNave, kReina, kKjv}, GetParam().library)), GetParam().offered);
}

// Each library is {bibles, damaged}. A folder name must equal the module name whole, trailing
// slash aside, not merely begin with it; a title must equal the edition title after trimming, with
// letter case kept; an empty title and a damaged folder match nothing.
const OfferCase kOffers[] = {
    {"EmptyLibraryOffersEveryBibleButNoDictionary", {}, {"KJV", "RV1909", "WEB"}},
    {"FolderNamedAsTheModule", {{test::Entry("/home/u/bibles/KJV", "Something Else")}, {}}, {"RV1909", "WEB"}},
    {"FolderNameInAnotherLetterCase", {{test::Entry("/home/u/bibles/web/", "x")}, {}}, {"KJV", "RV1909"}},
    {"FolderWhoseNameOnlyBeginsAsTheModule", {{test::Entry("/home/u/bibles/KJV-old", "x")}, {}}, {"KJV", "RV1909", "WEB"}},
    {"TitleAsTheImporterWritesIt", {{test::Entry("/usr/share/versalume", "King James Version (1769) ")}, {}}, {"RV1909", "WEB"}},
    {"TitleConvertedToTheCodePage",
     {{test::Entry("/opt/spanish", "Reina-Valera 1909 'antigua' espa\xF1ol ")}, {}},
     {"KJV", "WEB"}},
    {"TitleInAnotherLetterCaseIsAnotherEdition", {{test::Entry("/opt/kjv1", "KING JAMES VERSION (1769)")}, {}}, {"KJV", "RV1909", "WEB"}},
    {"EmptyTitleMatchesNothing", {{test::Entry("/opt/untitled", "")}, {}}, {"KJV", "RV1909", "WEB"}},
    {"DamagedFolderIsNoBibleOfTheLibrary", {{}, {{"/home/u/bibles/WEB", 62, "bad catalogue"}}}, {"KJV", "RV1909", "WEB"}},
    {"EverythingThere",
     {{test::Entry("/a/kjv", ""), test::Entry("/b/WEB", ""), test::Entry("/c/x", "Reina-Valera 1909 'antigua' espa\xF1ol")}, {}},
     {}},
};
INSTANTIATE_TEST_SUITE_P(Offers, BiblesToAddTest, testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BiblesToAdd, SortsByDescriptionLetterCaseAside) {
  const SwordModule lower{"zz", "", "Biblical Texts", "another Bible"};
  const SwordModule upper{"aa", "", "Biblical Texts", "Bible of Zion"};
  // "another Bible", "Bible of Zion", "World English Bible" come in that order only when letter
  // case is ignored; byte order would put the uppercase B first.
  EXPECT_EQ(Names(BiblesToAdd({upper, kWeb, lower}, {})), (std::vector<std::string>{"zz", "aa", "WEB"}));
}

TEST(ModuleLabel, GivesTheAbbreviationOrElseTheName) {
  // The shown text is the description and, in brackets, the abbreviation, or the name when the
  // abbreviation is empty.
  EXPECT_EQ(ModuleLabel(kKjv), "King James Version (1769) (KJV)");
  EXPECT_EQ(ModuleLabel(kWeb), "World English Bible (WEB)");
}

// Commentaries come after the Bibles; one is in the library by its folder's
// name or its title, never by a Bible's.
TEST(ModulesToAdd, OffersCommentariesAfterTheBibles) {
  // TDavid is offered though a Bible in the library has its title, since commentaries are judged
  // only against commentaries; Scofield is there by its folder's name and MHCC by its title; the
  // Bible Weber comes first.
  const std::vector<SwordModule> installed = ParseModuleList(
      "TDavid\t\tCommentaries\tTreasury of David\n"
      "Scofield\t\tCommentaries\tScofield Notes\n"
      "MHCC\t\tCommentaries\tMatthew Henry\n"
      "Weber\tWEB\tBiblical Texts\tWorld English Bible\n"
      "Nave\t\tLexicons / Dictionaries\tNave's Topical Bible\n");
  BibleLibrary library;
  library.bibles.push_back(test::Entry("/lib/mhcc", "Treasury of David "));
  library.commentaries.push_back({"/lib/scofield", "Another title", ""});
  library.commentaries.push_back({"/lib/old", "Matthew Henry", ""});
  EXPECT_EQ(Names(ModulesToAdd(installed, library)), (std::vector<std::string>{"Weber", "TDavid"}));
  // BiblesToAdd leaves commentaries out even when they are missing from the library.
  EXPECT_EQ(Names(BiblesToAdd(installed, library)), std::vector<std::string>{"Weber"});
  // A commentary's label gets the "Commentary: " prefix.
  EXPECT_EQ(ModuleLabel(installed[0]), "Commentary: Treasury of David (TDavid)");
}

}  // namespace
}  // namespace vl
