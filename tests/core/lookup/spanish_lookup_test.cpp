// A Bible named in Spanish, looked up as Spanish readers type: accents left
// off, the usual abbreviations and the long forms, while the book-name rule
// keeps giving what it gives wherever it finds a book.
#include <gtest/gtest.h>

#include "core/lookup/reference_lookup.h"
#include "core/session/catalogue.h"
#include "core/store/book_forms.h"
#include "core/store/scripture_store.h"
#include "core/text/code_page.h"
#include "mini_bible.h"
#include "temp_folder.h"

namespace vl {
namespace {

// The 66 book names in canon order, so a book's canonical number is its index plus one: Juan is at
// index 42 and is book 43 in the forms file. The first 39 go into the first half of the Bible and
// the rest into the second.
constexpr const char* kSpanishBooks[66] = {
    "Génesis", "Éxodo", "Levítico", "Números", "Deuteronomio", "Josué", "Jueces", "Rut", "1Samuel", "2Samuel",
    "1Reyes", "2Reyes", "1Crónicas", "2Crónicas", "Esdras", "Nehemías", "Ester", "Job", "Salmos", "Proverbios",
    "Eclesiastés", "Cantares", "Isaías", "Jeremías", "Lamentaciones", "Ezequiel", "Daniel", "Oseas", "Joel", "Amós",
    "Abdías", "Jonás", "Miqueas", "Nahúm", "Habacuc", "Sofonías", "Hageo", "Zacarías", "Malaquías",
    "Mateo", "Marcos", "Lucas", "Juan", "Hechos", "Romanos", "1Corintios", "2Corintios", "Gálatas", "Efesios",
    "Filipenses", "Colosenses", "1Tesalonicenses", "2Tesalonicenses", "1Timoteo", "2Timoteo", "Tito", "Filemón",
    "Hebreos", "Santiago", "1Pedro", "2Pedro", "1Juan", "2Juan", "3Juan", "Judas", "Apocalipsis"};

// The forms file as the importer writes it, cut to what the cases need.
constexpr const char* kForms =
    "# Versalume book forms 1: es\n"
    "1\tGn|Gén\n"
    "22\tCantar de los Cantares\n"
    "35\tHb\n"
    "43\tJn|San Juan\n"
    "44\tHch|He|Hechos de los Apóstoles\n"
    "46\t1 Co\n"
    "58\tHe|Hb\n"
    "59\tStg\n";

// Writes one Bible, with the book-forms file beside it, once for the whole suite. Every test then
// reads it through a ScriptureStore of its own.
class SpanishBible : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder("vl-spanish-lookup");
    std::vector<test::MiniBook> books[2];
    for (int b = 0; b < 66; ++b) {
      // Names are stored in code page 1252, so each UTF-8 literal is converted before it is
      // written. The tests convert results back with ToUtf8 before comparing them.
      const std::string name = cp1252::FromUtf8(kSpanishBooks[b]);
      // Each book gets one chapter of two verses whose text repeats the book name, for example "1
      // Génesis uno" and "2 Génesis dos". An expected passage therefore shows which book was
      // found.
      books[b < 39 ? 0 : 1].push_back({name, {{"1 " + name + " uno", "2 " + name + " dos"}}});
    }
    test::WriteMiniBible(*folder_, "", "Reina", books[0], books[1]);
    // Written into the same folder as the Bible. Without this file the store has no forms, as
    // WithoutTheSideFileNothingChanges shows.
    folder_->Write(std::string(kBookFormsFileName), kForms);
  }
  // Runs once after the last test of the suite; the pointer goes back to null along with the
  // folder.
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  // Loads the catalogue again on each call and gives its prefixes to a new store.
  ScriptureStore Store() const { return ScriptureStore(LoadCatalogue(folder_->Path().string()).prefixes); }
  static inline TempFolder* folder_ = nullptr;
};

// One lookup case: the text a reader types, and the heading and start of the passage it should
// give.
struct SpanishCase {
  const char* name;
  const char* typed;    // UTF-8
  const char* heading;  // UTF-8
  const char* passage;  // UTF-8, its start; empty: nothing found
};
// Makes gtest print a failing case by its name rather than by its raw bytes.
void PrintTo(const SpanishCase& c, std::ostream* os) { *os << c.name; }

class SpanishLookup : public SpanishBible, public ::testing::WithParamInterface<SpanishCase> {};

TEST_P(SpanishLookup, FindsTheBook) {
  ScriptureStore store = Store();
  // Lookup works in code page 1252, so the typed UTF-8 is converted on the way in and the results
  // are converted back on the way out.
  const LookupResult r = LookupReference(cp1252::FromUtf8(GetParam().typed), store);
  EXPECT_EQ(cp1252::ToUtf8(r.heading), GetParam().heading);
  // rfind(prefix, 0) == 0 checks that the passage starts with the expected text. On failure the
  // whole passage is printed.
  EXPECT_EQ(cp1252::ToUtf8(r.passage).rfind(GetParam().passage, 0), 0u) << cp1252::ToUtf8(r.passage);
  // An empty expected start passes the check above for any passage. For cases that should find
  // nothing, the passage must therefore also be empty.
  if (*GetParam().passage == '\0') {
    EXPECT_TRUE(r.passage.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, SpanishLookup,
    ::testing::Values(
        SpanishCase{"AccentedAsWritten", "Génesis 1", "GÉNESIS 1", "CHAPTER 1\r\n1 Génesis uno"},
        SpanishCase{"WithoutAccent", "Genesis 1", "GÉNESIS 1", "CHAPTER 1\r\n1 Génesis uno"},
        SpanishCase{"WithoutCapitalAccent", "Exodo 1:2", "ÉXODO 1:2", "2 Éxodo dos"},
        SpanishCase{"WithoutAccentInside", "Isaias 1:1", "ISAÍAS 1:1", "1 Isaías uno"},
        SpanishCase{"NahumWithAccent", "Nahúm 1:1", "NAHÚM 1:1", "1 Nahúm uno"},
        SpanishCase{"NahumWithout", "Nahum 1:1", "NAHÚM 1:1", "1 Nahúm uno"},
        SpanishCase{"Abbreviation", "Gn 1:1", "GÉNESIS 1:1", "1 Génesis uno"},
        SpanishCase{"AbbreviationWithAccent", "gén 1:2", "GÉNESIS 1:2", "2 Génesis dos"},
        SpanishCase{"AbbreviationOfJohn", "Jn 1:1", "JUAN 1:1", "1 Juan uno"},
        SpanishCase{"AbbreviationOfActs", "Hch 1:1", "HECHOS 1:1", "1 Hechos uno"},
        SpanishCase{"NumberedAbbreviation", "1 Co 1:1", "1CORINTIOS 1:1", "1 1Corintios uno"},
        SpanishCase{"AbbreviationWithoutVowels", "Stg 1:1", "SANTIAGO 1:1", "1 Santiago uno"},
        SpanishCase{"LongFormOfJohn", "San Juan 1:2", "JUAN 1:2", "2 Juan dos"},
        SpanishCase{"LongFormOfActs", "Hechos de los Apóstoles 1", "HECHOS 1", "CHAPTER 1\r\n1 Hechos uno"},
        SpanishCase{"LongFormWithoutAccents", "hechos de los apostoles 1:1", "HECHOS 1:1", "1 Hechos uno"},
        SpanishCase{"LongFormOfSongs", "Cantar de los Cantares 1:1", "CANTARES 1:1", "1 Cantares uno"},
        // The book-name rule finds Hechos for 'He' first and keeps it.
        SpanishCase{"RuleKeptWhereItFindsABook", "He 1:1", "HECHOS 1:1", "1 Hechos uno"},
        SpanishCase{"RuleKeptForAPrefix", "Sant 1:1", "SANTIAGO 1:1", "1 Santiago uno"},
        SpanishCase{"AmbiguousFindsNone", "Hb 1:1", "HB 1:1", ""},
        SpanishCase{"UnknownStaysUnknown", "Xyz 1", "XYZ 1", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// In the forms file Hb is given to books 35 and 58, so no passage comes back and notFound names
// both books. He is given to books 44 and 58, but the rule has already found Hechos, so the
// passage is returned and ambiguity names the two readings. Juan gives no ambiguity.
TEST_F(SpanishBible, AnAmbiguousFormSaysWhichBooksItCouldBe) {
  ScriptureStore store = Store();
  const LookupResult none = LookupReference("Hb 1", store);
  EXPECT_EQ(none.notFound, "HB could be Habacuc or Hebreos");
  const LookupResult he = LookupReference("He 1", store);
  EXPECT_EQ(he.ambiguity, "HE could be Hechos or Hebreos");
  EXPECT_FALSE(he.passage.empty());
  EXPECT_TRUE(LookupReference("Juan 1", store).ambiguity.empty());
}

// FindBook takes the name by reference and rewrites it. A found book becomes its upper-case name
// with accents restored ("exodo" gives ÉXODO); a name that is not found is only upper-cased. The
// returned 0 and 1 match the half each book was written into: Éxodo is in the first half and Juan
// in the second.
TEST_F(SpanishBible, FindBookCompletesTheNameAsTheRuleDoes) {
  ScriptureStore store = Store();
  std::string book = "exodo";
  EXPECT_EQ(store.FindBook(book), 0);
  EXPECT_EQ(book, cp1252::FromUtf8("ÉXODO"));
  book = "Jn";
  EXPECT_EQ(store.FindBook(book), 1);
  EXPECT_EQ(book, "JUAN");
  book = "Hb";
  EXPECT_EQ(store.FindBook(book), kBookNotFound);
  EXPECT_EQ(book, "HB");
}

// A Bible with English names and no forms file. Forms() is empty, and Gn, which is a prefix of
// neither name, finds nothing.
TEST(BookForms, WithoutTheSideFileNothingChanges) {
  TempFolder folder("vl-no-forms");
  test::WriteMiniBible(folder, "", "T", {{"Genesis", {{"1 a"}}}}, {{"John", {{"1 b"}}}});
  ScriptureStore store(LoadCatalogue(folder.Path().string()).prefixes);
  EXPECT_TRUE(store.Forms().Empty());
  std::string book = "Gn";
  EXPECT_EQ(store.FindBook(book), kBookNotFound);
}

// One parse case: file content, a typed form, and the book numbers BooksOf should give (empty when
// the line is rejected).
struct FormsCase {
  const char* name;
  const char* content;
  const char* typed;
  std::vector<int> books;
};
void PrintTo(const FormsCase& c, std::ostream* os) { *os << c.name; }

// The cases set the rules. A tab splits the book number from its forms, and | splits the forms;
// empty forms are dropped. Lines that start with #, have no tab, or whose book is not a number are
// skipped, as are books 67 and 0. A form on several lines gives every book, sorted by number. LF,
// CR LF and a lone CR each end a line.
class BookFormsParse : public ::testing::TestWithParam<FormsCase> {};

TEST_P(BookFormsParse, ReadsTheLinesOfTheForm) {
  // Parse gets the content as UTF-8, while BooksOf gets the typed form in code page 1252, as in
  // LookupReference.
  EXPECT_EQ(BookForms::Parse(GetParam().content).BooksOf(cp1252::FromUtf8(GetParam().typed)), GetParam().books);
}

INSTANTIATE_TEST_SUITE_P(
    SideFile, BookFormsParse,
    ::testing::Values(FormsCase{"OneForm", "1\tGn\n", "gn", {1}},
                      FormsCase{"AccentsAndBlanksIgnored", "2\tÉx|1 Co\n", "EX", {2}},
                      FormsCase{"NumberStandingApart", "46\t1 Co\n", "1CO", {46}},
                      FormsCase{"CrLfLineEnds", "43\tJn\r\n44\tHch\r\n", "HCH", {44}},
                      FormsCase{"LoneCrEndsALine", "43\tJn\r44\tHch\n", "HCH", {44}},
                      FormsCase{"SeveralBooksInBookOrder", "58\tHe\n44\tHe\n", "he", {44, 58}},
                      FormsCase{"CommentLine", "#1\tGn\n", "GN", {}},
                      FormsCase{"NoTab", "1 Gn\n", "GN", {}},
                      FormsCase{"BookOutsideTheCanon", "67\tTob\n0\tX\n", "TOB", {}},
                      FormsCase{"NotANumber", "a1\tGn\n", "GN", {}},
                      FormsCase{"EmptyFormsSkipped", "1\t||Gn|\n", "GN", {1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Folding upper-cases, drops accents and removes blanks: "1 Crónicas" gives "1CRONICAS". In "Añño
// ü" the ñ becomes N, the ü becomes U and the space is removed.
TEST(FoldForLookup, UpperCaseWithoutAccentsOrBlanks) {
  EXPECT_EQ(FoldForLookup(cp1252::FromUtf8("Génesis")), "GENESIS");
  EXPECT_EQ(FoldForLookup(cp1252::FromUtf8("1 Crónicas")), "1CRONICAS");
  EXPECT_EQ(FoldForLookup(cp1252::FromUtf8("Añño ü")), "ANNOU");
}

}  // namespace
}  // namespace vl
