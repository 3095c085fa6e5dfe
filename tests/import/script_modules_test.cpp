// The test Bibles in other scripts, made at build time by SWORD's own
// osis2mod from tests/fixtures/sword, read back through the SWORD library:
// what an import of them is compared with must itself be what the OSIS
// documents say.
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "sword_fixture_modules.h"

namespace vl::test {
namespace {

using ChapterCounts = std::map<std::pair<std::string, int>, int>;  // (OSIS book, chapter) -> verses

struct ModuleCase {
  const char* module;
  const char* language;
  const char* direction;  // the conf's Direction; empty: left to right
  char32_t scriptFirst, scriptLast;  // the block every verse has letters of
  ChapterCounts chapters;
};
void PrintTo(const ModuleCase& c, std::ostream* os) { *os << c.module; }

const SwordFixtureLibrary& Library() {
  static const SwordFixtureLibrary library(VERSALUME_SWORD_FIXTURES);
  return library;
}

// Walking a whole versification takes a moment: once per module.
const std::vector<SwordVerse>& VersesOf(const std::string& module) {
  static std::map<std::string, std::vector<SwordVerse>> read;
  auto found = read.find(module);
  if (found == read.end()) found = read.emplace(module, Library().Verses(module)).first;
  return found->second;
}

// Both sides in one normal form, so that a word typed here meets the
// module's text whatever order its marks were written in.
std::string Nfc(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
      .normalized(QString::NormalizationForm_C)
      .toStdString();
}

std::vector<char32_t> CodePoints(const std::string& utf8) {
  const QList<uint> ucs4 = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4();
  return {ucs4.begin(), ucs4.end()};
}

bool HasAnyIn(const std::string& utf8, char32_t first, char32_t last) {
  const std::vector<char32_t> text = CodePoints(utf8);
  return std::any_of(text.begin(), text.end(), [&](char32_t c) { return c >= first && c <= last; });
}

class ScriptModule : public ::testing::TestWithParam<ModuleCase> {};

// Exactly the chapters put in, each whole: a verse lost or a book too many
// shows here.
TEST_P(ScriptModule, HoldsEveryVerseOfItsChaptersAndNothingElse) {
  ChapterCounts counted;
  for (const SwordVerse& v : VersesOf(GetParam().module)) ++counted[{v.book, v.chapter}];
  EXPECT_EQ(counted, GetParam().chapters);
}

TEST_P(ScriptModule, EveryVerseIsWrittenInItsScript) {
  for (const SwordVerse& v : VersesOf(GetParam().module)) {
    EXPECT_TRUE(HasAnyIn(v.text, GetParam().scriptFirst, GetParam().scriptLast))
        << v.book << " " << v.chapter << ":" << v.verse << " " << v.text;
  }
}

TEST_P(ScriptModule, ConfGivesItsLanguageAndDirection) {
  EXPECT_EQ(Library().ConfigEntry(GetParam().module, "Lang"), GetParam().language);
  EXPECT_EQ(Library().ConfigEntry(GetParam().module, "Direction"), GetParam().direction);
  EXPECT_EQ(Library().ConfigEntry(GetParam().module, "Encoding"), "UTF-8");
  EXPECT_EQ(Library().ConfigEntry(GetParam().module, "Versification"), "KJV");
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ScriptModule,
    ::testing::Values(
        // Greek and Coptic, and Greek Extended for the accented vowels.
        ModuleCase{"VlGreekNT", "grc", "", 0x0370, 0x1FFF, {{{"John", 1}, 51}, {{"John", 3}, 36}}},
        ModuleCase{"VlHebrewOT", "he", "RtoL", 0x05D0, 0x05EA, {{{"Gen", 1}, 31}, {{"Gen", 2}, 3}}},
        ModuleCase{"VlRussian", "ru", "", 0x0400, 0x04FF, {{{"Ps", 23}, 6}, {{"John", 3}, 1}}},
        ModuleCase{"VlChinese", "zh", "", 0x4E00, 0x9FFF, {{{"John", 1}, 1}, {{"John", 3}, 1}}},
        ModuleCase{"VlArabic", "ar", "RtoL", 0x0600, 0x06FF, {{{"Gen", 1}, 1}, {{"John", 3}, 1}}}),
    [](const auto& info) { return std::string(info.param.module); });

struct WordCase {
  const char* name;
  const char* module;
  const char* book;
  int chapter, verse;
  std::string word;  // UTF-8
};
void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

std::string VerseText(const std::string& module, const std::string& book, int chapter, int verse) {
  for (const SwordVerse& v : VersesOf(module)) {
    if (v.book == book && v.chapter == chapter && v.verse == verse) return v.text;
  }
  return {};
}

class VerseWord : public ::testing::TestWithParam<WordCase> {};

// Words of the verses a reader knows best, at the references they belong to:
// a verse shifted by one, or a text from the wrong chapter, fails here.
TEST_P(VerseWord, StandsInItsVerse) {
  const WordCase& c = GetParam();
  const std::string text = VerseText(c.module, c.book, c.chapter, c.verse);
  EXPECT_NE(Nfc(text).find(Nfc(c.word)), std::string::npos) << c.book << " " << c.chapter << ":" << c.verse << " is '" << text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, VerseWord,
    ::testing::Values(WordCase{"GreekJohn1v1", "VlGreekNT", "John", 1, 1, "Ἐν ἀρχῇ ἦν ὁ λόγος"},
                      WordCase{"GreekJohn1v14", "VlGreekNT", "John", 1, 14, "Καὶ ὁ λόγος σὰρξ ἐγένετο"},
                      WordCase{"GreekJohn3v16", "VlGreekNT", "John", 3, 16, "Οὕτως γὰρ ἠγάπησεν ὁ θεὸς τὸν κόσμον"},
                      WordCase{"GreekJohn3v36", "VlGreekNT", "John", 3, 36, "ἡ ὀργὴ τοῦ θεοῦ μένει ἐπ’ αὐτόν"},
                      WordCase{"RussianPsalm23v1", "VlRussian", "Ps", 23, 1, "Господь — Пастырь мой"},
                      WordCase{"RussianPsalm23v4", "VlRussian", "Ps", 23, 4, "долиною смертной тени"},
                      WordCase{"RussianJohn3v16", "VlRussian", "John", 3, 16, "Ибо так возлюбил Бог мир"},
                      WordCase{"ChineseJohn1v1", "VlChinese", "John", 1, 1, "太初有道"},
                      WordCase{"ChineseJohn3v16", "VlChinese", "John", 3, 16, "神愛世人"},
                      WordCase{"ArabicGenesis1v1", "VlArabic", "Gen", 1, 1, "فِي الْبَدْءِ"},
                      WordCase{"ArabicJohn3v16", "VlArabic", "John", 3, 16, "أَحَبَّ اللهُ الْعَالَمَ"}),
    [](const auto& info) { return std::string(info.param.name); });

// The marks a Hebrew text must keep through the library: vowel points
// (U+05B0-U+05BD, U+05C1-U+05C2, U+05C7), the accents of cantillation
// (U+0591-U+05AF), and the sof pasuq (U+05C3) that ends each verse.
TEST(HebrewModule, GenesisOneOneKeepsPointsAccentsAndSofPasuq) {
  const std::string text = VerseText("VlHebrewOT", "Gen", 1, 1);
  EXPECT_TRUE(HasAnyIn(text, 0x05B0, 0x05BD)) << text;
  EXPECT_TRUE(HasAnyIn(text, 0x0591, 0x05AF)) << text;
  const std::vector<char32_t> points = CodePoints(text);
  ASSERT_FALSE(points.empty());
  auto last = std::find_if(points.rbegin(), points.rend(), [](char32_t c) { return c != U' '; });
  EXPECT_EQ(*last, U'\u05C3');
  // Its letters, without the marks, word by word.
  std::string letters;
  for (char32_t c : points) {
    if (c < 0x0591 || c > 0x05C7 || c == 0x05C3) letters += QString::fromUcs4(&c, 1).toStdString();
  }
  while (!letters.empty() && letters.back() == ' ') letters.pop_back();
  EXPECT_EQ(letters, "בראשית ברא אלהים את השמים ואת הארץ׃");
}

// Maqaf joins words without a blank; the library must not part them.
TEST(HebrewModule, MaqafJoinsWordsAsInTheCodex) {
  const std::string text = VerseText("VlHebrewOT", "Gen", 1, 2);
  EXPECT_NE(Nfc(text).find(Nfc("עַל־פְּנֵ֣י")), std::string::npos) << text;
}

TEST(SwordFixtureLibrary, UnknownModuleIsAnErrorNamingIt) {
  try {
    Library().Verses("NoSuchBible");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("NoSuchBible"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace vl::test
