// Imports the installed King James Version, the World English Bible and the
// Reina-Valera 1909 into temporary folders, then reads them back through
// the reader's own catalogue, store and reference lookup.
#include <gtest/gtest.h>
#include <rawtext.h>
#include <versekey.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/dictionaries/dictionary_file.h"
#include "core/library/bible_library.h"
#include "core/library/sword_modules.h"
#include "core/session/catalogue.h"
#include "core/files/data_files.h"
#include "import/book_names.h"
#include "import/data_folder.h"
#include "import/importer.h"
#include "import/strongs_names.h"
#include "import/sword_library.h"
#include "import/units_table.h"
#include "core/lookup/reference_lookup.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "temp_folder.h"
#include "core/text/code_page.h"
#include "core/files/line_reader.h"
#include "ui/kit/controls.h"

namespace vl::import {
namespace {

namespace fs = std::filesystem;

bool Installed(const std::string& name) {
  SwordLibrary library;
  return library.Find(name, kBibleType).has_value() && library.Find("Nave").has_value() &&
         library.Find("StrongsHebrew").has_value() && library.Find("StrongsGreek").has_value();
}

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  LineReader reader = LineReader::OpenFile(file.string());
  std::string_view line;
  while (reader.Next(line)) lines.emplace_back(line);
  return lines;
}

struct Counts {
  int books = 0, chapters = 0, verses = 0;
};

Counts CountTestament(const std::string& prefix) {
  Counts c;
  for (const BookRecord& r : ReadMapFile(prefix)) {
    ++c.books;
    c.chapters += r.chapters;
    for (const std::string& line : Lines(BookFilePath(prefix, ListedName(r)))) {
      if (!IsChapterLine(line)) ++c.verses;
    }
  }
  return c;
}

// The 66 books in their 1189 chapters, with the module's verses in each
// testament; returns the verses counted.
int ExpectSixtySixBooks(const Catalogue& catalogue, int otVerses, int ntVerses) {
  const Counts ot = CountTestament(catalogue.prefixes[0]);
  const Counts nt = CountTestament(catalogue.prefixes[1]);
  EXPECT_EQ(ot.books, 39);
  EXPECT_EQ(nt.books, 27);
  EXPECT_EQ(ot.chapters + nt.chapters, 1189);
  EXPECT_EQ(ot.verses, otVerses);
  EXPECT_EQ(nt.verses, ntVerses);
  return ot.verses + nt.verses;
}

// Each listed book name is one word that the store finds in its own
// testament, already in capitals.
void ExpectEveryBookNameFindsItsOwnBook(const Catalogue& catalogue) {
  ScriptureStore store(catalogue.prefixes);
  for (int t = 0; t < 2; ++t) {
    for (const BookRecord& r : ReadMapFile(catalogue.prefixes[t])) {
      std::string book = ListedName(r);
      EXPECT_EQ(book.find(' '), std::string::npos);
      EXPECT_EQ(store.FindBook(book), t) << ListedName(r);
      EXPECT_EQ(book, cp1252::Upper(ListedName(r)));
    }
  }
}

// The options of a quiet import of one module into outDir.
ImportOptions QuietImport(const fs::path& outDir, const std::string& module) {
  ImportOptions options;
  options.outDir = outDir;
  options.module = module;
  options.quiet = true;
  return options;
}

ImportReport Import(const ImportOptions& options) {
  std::ostringstream progress;
  return RunImport(options, progress);
}

struct BibleModule {
  const char* name;
  const char* folderPrefix;
  const char* whenMissing;
};

// Imports its module once for every suite that uses it; removed at exit.
template <const BibleModule& Module>
class ImportedBible : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (folder_ || !Installed(Module.name)) return;
    folder_ = std::make_unique<TempFolder>(Module.folderPrefix, TempFolder::Start::Absent);
    ImportOptions options = QuietImport(folder_->Path(), Module.name);
    options.onProgress = [](const ImportProgress& step) { progress_.push_back(step); };
    report_ = Import(options);
  }
  void SetUp() override {
    if (!folder_) GTEST_SKIP() << Module.whenMissing;
    catalogue_ = LoadCatalogue(folder_->Path().string());
  }
  const fs::path& Folder() const { return folder_->Path(); }

  static inline std::unique_ptr<TempFolder> folder_;
  static inline ImportReport report_;
  static inline std::vector<ImportProgress> progress_;
  Catalogue catalogue_;
};

constexpr BibleModule kKingJames{"KJV", "vl-import-kjv",
                                 "the SWORD modules KJV, Nave, StrongsHebrew and StrongsGreek are not installed"};
using KjvImport = ImportedBible<kKingJames>;

TEST_F(KjvImport, TellsItsProgressBookByBookThenStageByStage) {
  std::vector<ImportProgress> expected;
  for (int book = 0; book <= 66; ++book) expected.push_back({book, 69, ImportStage::Books});
  expected.push_back({66, 69, ImportStage::Dictionary});
  expected.push_back({67, 69, ImportStage::Names});
  expected.push_back({68, 69, ImportStage::Writing});
  expected.push_back({69, 69, ImportStage::Done});
  EXPECT_EQ(progress_, expected);
}

// The reader knows the imported Bible for its module by the title alone,
// whatever its folder is called.
TEST_F(KjvImport, IsInTheLibraryOfItsModule) {
  const auto kjv = SwordLibrary().Find("KJV", kBibleType);
  ASSERT_TRUE(kjv);
  const SwordModule module{kjv->name, kjv->abbreviation, kjv->type, kjv->description};
  const BibleLibrary library = ListBibles({Folder().string()});
  ASSERT_EQ(library.bibles.size(), 1u);
  EXPECT_TRUE(InLibrary(module, library));
  EXPECT_TRUE(BiblesToAdd({module}, library).empty());
  EXPECT_EQ(BiblesToAdd({module}, {}).size(), 1u);
}

TEST_F(KjvImport, CatalogueNamesEverything) {
  EXPECT_EQ(catalogue_.title, "King James Version ");
  EXPECT_TRUE(fs::is_directory(Folder() / "ot"));
  EXPECT_TRUE(fs::is_directory(Folder() / "nt"));
  EXPECT_TRUE(fs::is_regular_file(ResolveDataPath(catalogue_.wordDictionaryPath)));
  EXPECT_TRUE(fs::is_regular_file(Folder() / catalogue_.namesDictionaryPath));
  EXPECT_TRUE(fs::is_regular_file(ResolveDataPath(catalogue_.unitsTable)));
}

TEST_F(KjvImport, BooksChaptersAndVerses) {
  EXPECT_EQ(ExpectSixtySixBooks(catalogue_, 23145, 7957), 31102);
  EXPECT_EQ(report_.verses, 31102);
}

TEST_F(KjvImport, PsalmsAndIsaiah) {
  int psalms = -1, isaiah = -1;
  for (const BookRecord& r : ReadMapFile(catalogue_.prefixes[0])) {
    if (ListedName(r) == "Psalms") psalms = r.chapters;
    if (ListedName(r) == "Isaiah") isaiah = r.chapters;
  }
  EXPECT_EQ(psalms, 150);
  EXPECT_EQ(isaiah, 66);
}

TEST_F(KjvImport, EveryBookNameFindsItsOwnBook) { ExpectEveryBookNameFindsItsOwnBook(catalogue_); }

TEST_F(KjvImport, GenesisOneOneAndJohnThreeSixteen) {
  ScriptureStore store(catalogue_.prefixes);
  std::string book = "Genesis";
  EXPECT_EQ(store.GetPassage(book, 1, 1.0), "1 In the beginning God created the heaven and the earth.");
  book = "John";
  EXPECT_EQ(store.GetPassage(book, 3, 16.0),
            "16 For God so loved the world, that he gave his only begotten Son, that whosoever believeth in him "
            "should not perish, but have everlasting life.");
  book = "gen";
  const std::string chapter = store.GetPassage(book, 1);
  EXPECT_EQ(chapter.rfind("CHAPTER 1\r\n1 In the beginning", 0), 0u);
}

TEST_F(KjvImport, PlainTextOnly) {
  ScriptureStore store(catalogue_.prefixes);
  for (const char* b : {"Psalms", "John", "Revelation"}) {
    std::string book = b;
    for (std::int16_t c : {1, 3, 22}) {
      const std::string text = store.GetPassage(book, c);
      EXPECT_EQ(text.find('<'), std::string::npos) << b << " " << c;
      EXPECT_EQ(text.find('>'), std::string::npos) << b << " " << c;
      EXPECT_EQ(text.find('\xB6'), std::string::npos) << b << " " << c;  // the paragraph sign
    }
  }
  std::string psalms = "Psalms";
  EXPECT_EQ(store.GetPassage(psalms, 3, 1.0), "1 LORD, how are they increased that trouble me! many are they that rise up against me.");
}

struct WordLine {
  std::string headword, definition;
  std::vector<std::string> references;
};

std::vector<WordLine> WordLines(const std::vector<std::string>& lines) {
  std::vector<WordLine> entries;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t bar1 = line.find('|');
    const std::size_t bar2 = bar1 == std::string::npos ? bar1 : line.find('|', bar1 + 1);
    if (bar2 == std::string::npos || line.find('|', bar2 + 1) != std::string::npos) {
      ADD_FAILURE() << "not three fields: " << line;
      continue;
    }
    WordLine entry{line.substr(0, bar1), line.substr(bar1 + 1, bar2 - bar1 - 1), {}};
    std::string_view refs = std::string_view(line).substr(bar2 + 1);
    while (!refs.empty()) {
      const std::size_t semi = refs.find(';');
      entry.references.emplace_back(refs.substr(0, semi));
      refs = semi == std::string_view::npos ? std::string_view{} : refs.substr(semi + 1);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

TEST_F(KjvImport, WordDictionaryHasEachHeadwordOnce) {
  const std::vector<std::string> lines = Lines(catalogue_.wordDictionaryPath);
  ASSERT_GT(lines.size(), 5000u);
  EXPECT_EQ(lines[0], "Topical Dictionary");
  std::set<std::string> headwords;
  for (const WordLine& entry : WordLines(lines)) {
    EXPECT_TRUE(headwords.insert(cp1252::Upper(entry.headword)).second) << "twice: " << entry.headword;
    EXPECT_EQ(entry.definition.find(';'), std::string::npos) << entry.headword;
    EXPECT_EQ(entry.definition.find("' s "), std::string::npos) << entry.headword;
    EXPECT_EQ(entry.definition.find('='), std::string::npos) << entry.headword;
    EXPECT_EQ(entry.definition.find(" :"), std::string::npos) << entry.headword;
    EXPECT_EQ(entry.definition.find("..."), std::string::npos) << entry.headword;
  }
  EXPECT_EQ(headwords.size(), report_.topics);
}

TEST_F(KjvImport, EveryWordDictionaryReferenceFindsAPassage) {
  std::set<std::string> references;
  std::size_t written = 0, longest = 0;
  for (const WordLine& entry : WordLines(Lines(catalogue_.wordDictionaryPath))) {
    references.insert(entry.references.begin(), entry.references.end());
    written += entry.references.size();
    longest = std::max(longest, entry.references.size());
  }
  EXPECT_EQ(written, report_.references.written);
  EXPECT_GT(longest, 40u);  // no topic is cut short
  ASSERT_GT(references.size(), 30000u);
  ScriptureStore store(catalogue_.prefixes);
  std::size_t failures = 0;
  for (const std::string& ref : references) {
    const LookupResult r = LookupReference(ref, store);
    if (r.passage.empty() && ++failures < 20) ADD_FAILURE() << "'" << ref << "' finds no passage";
  }
  EXPECT_EQ(failures, 0u);
  EXPECT_GT(report_.references.garbled, 0u);
}

// Measured with the dictionary window's own font, as Qt lays it out here.
TEST_F(KjvImport, EveryReferenceFitsTheReferenceList) {
  int argc = 1;
  char name[] = "import_integration_tests";
  char* argv[] = {name, nullptr};
  const QGuiApplication app(argc, argv);
  const QFontMetrics metrics(ControlFont());
  constexpr int kListWidthTwips = 1215;
  std::set<std::string> references;
  for (const WordLine& entry : WordLines(Lines(catalogue_.wordDictionaryPath))) {
    references.insert(entry.references.begin(), entry.references.end());
  }
  int widest = 0;
  for (const std::string& ref : references) {
    const int width = metrics.horizontalAdvance(QString::fromLatin1(ref.data(), static_cast<int>(ref.size())));
    widest = std::max(widest, width);
    EXPECT_LE(width, TwipsToPixels(kListWidthTwips)) << ref;
  }
  EXPECT_GT(widest, 0);
}

TEST_F(KjvImport, SinShowsBothTopics) {
  const auto sin = LookUpDictionaryEntry(catalogue_.wordDictionaryPath, kWordDictionaryFormat, "sin");
  ASSERT_TRUE(sin.has_value());
  EXPECT_EQ(sin->definition.rfind("SIN: 1. Desert of", 0), 0u) << sin->definition;
  EXPECT_NE(sin->definition.find("Degrees in"), std::string::npos);
  for (const char* ref : {"Exo 16:1", "Rom 7:13", "Psa 51:2"}) {
    EXPECT_NE(std::find(sin->references.begin(), sin->references.end(), ref), sin->references.end()) << ref;
  }
  EXPECT_GT(sin->references.size(), 200u);
  const auto reverence = LookUpDictionaryEntry(catalogue_.wordDictionaryPath, kWordDictionaryFormat, "REVERENCE");
  ASSERT_TRUE(reverence.has_value());
  EXPECT_EQ(reverence->definition.find("REVERENCEGe"), std::string::npos);
  EXPECT_NE(reverence->definition.find("CONSPICUOUS INSTANCES"), std::string::npos);
}

TEST_F(KjvImport, SummaryIsCalmAndVerboseGivesTheDetails) {
  const std::string calm = Summary(report_);
  EXPECT_NE(calm.find(std::to_string(report_.topics) + " topics"), std::string::npos) << calm;
  EXPECT_NE(calm.find(std::to_string(report_.names) + " names"), std::string::npos) << calm;
  EXPECT_EQ(calm.find("dropped"), std::string::npos) << calm;
  EXPECT_EQ(calm.find("left out"), std::string::npos) << calm;
  const std::string verbose = Summary(report_, true);
  EXPECT_NE(verbose.find("repeated within a topic"), std::string::npos) << verbose;
  EXPECT_NE(verbose.find("left out for want of a clean meaning"), std::string::npos) << verbose;
}

TEST_F(KjvImport, EveryUnitsTableReferenceFindsAPassage) {
  ScriptureStore store(catalogue_.prefixes);
  for (const Unit& u : BiblicalUnits()) {
    EXPECT_FALSE(LookupReference(u.reference, store).passage.empty()) << u.reference;
  }
}

TEST_F(KjvImport, NamesDictionary) {
  const std::vector<std::string> lines = Lines(Folder() / catalogue_.namesDictionaryPath);
  ASSERT_GT(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Bible Names Dictionary");
  std::set<std::string> names;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    ASSERT_EQ(std::count(line.begin(), line.end(), ','), 1) << line;
    const std::size_t comma = line.find(',');
    EXPECT_GT(comma, 0u) << line;
    EXPECT_LT(comma + 1, line.size()) << "empty meaning: " << line;
    EXPECT_TRUE(names.insert(line.substr(0, comma)).second) << "twice: " << line;
    EXPECT_TRUE(IsCleanMeaning(line.substr(comma + 1), line.substr(0, comma))) << line;
  }
  EXPECT_GE(names.size(), 2000u);
  EXPECT_TRUE(names.count("Abraham"));
  EXPECT_TRUE(names.count("David"));
  EXPECT_TRUE(names.count("Jesus"));
}

struct NameMeaning {
  const char* name;
  std::vector<std::string> anyOf;
};

TEST_F(KjvImport, NamesMeanWhatTheTextMeansByThem) {
  const std::string path = (Folder() / catalogue_.namesDictionaryPath).string();
  const NameMeaning cases[] = {
      {"Abel", {"breath", "vanity", "emptiness"}},  // Adam's son, not the meadow
      {"Paul", {"little"}},
      {"Israelite", {"Israel"}},
      {"Adam", {"ruddy", "man"}},
      {"Jesus", {"Jehovah"}},
  };
  for (const NameMeaning& c : cases) {
    const auto entry = LookUpDictionaryEntry(path, kNamesDictionaryFormat, c.name);
    ASSERT_TRUE(entry.has_value()) << c.name;
    const std::string prefix = cp1252::Upper(c.name) + ": ";
    ASSERT_EQ(entry->definition.rfind(prefix, 0), 0u) << entry->definition;
    const std::string meaning = entry->definition.substr(prefix.size());
    EXPECT_TRUE(std::any_of(c.anyOf.begin(), c.anyOf.end(),
                            [&](const std::string& word) { return meaning.find(word) != std::string::npos; }))
        << entry->definition;
    EXPECT_NE(meaning.find_first_not_of(' '), std::string::npos) << c.name;
  }
}

// The import's speed is measured by bench/import, not here.
TEST_F(KjvImport, EveryCharacterFitsTheCodePage) { EXPECT_EQ(report_.textUnknown, 0u); }

TEST(Import, WorldEnglishBible) {
  if (!Installed("WEB")) GTEST_SKIP() << "the SWORD module WEB is not installed";
  TempFolder folder("vl-import-web", TempFolder::Start::Absent);
  const ImportReport report = Import(QuietImport(folder.Path(), "WEB"));
  EXPECT_EQ(report.books, 66);
  EXPECT_EQ(report.chapters, 1189);
  EXPECT_EQ(report.verses, 31104);
  EXPECT_FALSE(report.localizedNames);
  const Catalogue catalogue = LoadCatalogue(folder.Path().string());
  EXPECT_EQ(catalogue.title, "World English Bible with Deuterocanon ");
  ExpectSixtySixBooks(catalogue, 23145, 7959);
  ScriptureStore store(catalogue.prefixes);
  std::string book = "John";
  EXPECT_EQ(store.GetPassage(book, 3, 16.0).rfind("16 For God so loved the world, that he gave his only born Son", 0), 0u);
  book = "Genesis";
  EXPECT_EQ(store.GetPassage(book, 1, 1.0), "1 In the beginning, God created the heavens and the earth.");
  // The module's last verse carries a glossary after the book's end; the
  // chapter's last verse ends in its own line break and the lookup's.
  EXPECT_EQ(LookupReference("rev 22:21", store).passage,
            "21 The grace of the Lord Jesus Christ be with all the saints. Amen.\r\n\r\n");
  EXPECT_GT(report.topics, 5000u);
  EXPECT_GT(report.names, 2000u);
}

// The Spanish Bible, with its books named in Spanish.
// Shared with the lookups' suite below, so imported once.
constexpr BibleModule kReinaValera{"RV1909", "vl-import-rv1909",
                                   "the SWORD module RV1909 (sword-text-sparv) is not installed"};
using ReinaValeraImport = ImportedBible<kReinaValera>;

TEST_F(ReinaValeraImport, BooksChaptersAndVerses) {
  EXPECT_EQ(catalogue_.title, "Reina Valera 1909 ");
  ExpectSixtySixBooks(catalogue_, 23145, 7957);
  EXPECT_EQ(report_.verses, 31102);
  EXPECT_EQ(report_.textUnknown + report_.textNear, 0u);
}

TEST_F(ReinaValeraImport, BookNamesInSpanishInTheCodePage) {
  const std::vector<BookRecord> ot = ReadMapFile(catalogue_.prefixes[0]);
  const std::vector<BookRecord> nt = ReadMapFile(catalogue_.prefixes[1]);
  ASSERT_EQ(ot.size(), 39u);
  ASSERT_EQ(nt.size(), 27u);
  EXPECT_EQ(ListedName(ot[0]), "G\xE9nesis");
  EXPECT_EQ(ListedName(ot[1]), "\xC9xodo");
  EXPECT_EQ(ListedName(ot[10]), "1Reyes");
  EXPECT_EQ(ListedName(ot[21]), "Cantares");
  EXPECT_EQ(ListedName(nt[3]), "Juan");
  EXPECT_EQ(ListedName(nt[22]), "1Juan");
  EXPECT_EQ(ListedName(nt[26]), "Apocalipsis");
  EXPECT_TRUE(fs::is_regular_file(Folder() / "ot" / "G\xC3\xA9nesis.txt"));  // the file name in UTF-8
  EXPECT_TRUE(report_.localizedNames);
  EXPECT_EQ(report_.language, "es");
  ExpectEveryBookNameFindsItsOwnBook(catalogue_);
}

struct SpanishLookup {
  const char* name;
  std::string typed;  // in the code page
  std::string heading;
  std::string passageStart;
};
void PrintTo(const SpanishLookup& c, std::ostream* os) { *os << c.name; }

class ReinaValeraLookup : public ReinaValeraImport, public ::testing::WithParamInterface<SpanishLookup> {};

TEST_P(ReinaValeraLookup, FindsThePassageByItsSpanishName) {
  ScriptureStore store(catalogue_.prefixes);
  const LookupResult r = LookupReference(GetParam().typed, store);
  EXPECT_EQ(r.heading, GetParam().heading);
  EXPECT_EQ(r.passage.rfind(GetParam().passageStart, 0), 0u) << r.passage;
}

INSTANTIATE_TEST_SUITE_P(
    References, ReinaValeraLookup,
    ::testing::Values(
        SpanishLookup{"AccentedPrefix", "g\xE9n 1", "G\xC9NESIS 1", "CHAPTER 1\r\n1 EN el principio cri\xF3 Dios"},
        SpanishLookup{"WholeNameCapitalised", "G\xE9nesis 1:1", "G\xC9NESIS 1:1",
                      "1 EN el principio cri\xF3 Dios los cielos y la tierra.\r\n"},
        SpanishLookup{"Juan", "juan 3:16", "JUAN 3:16", "16 Porque de tal manera am\xF3 Dios al mundo"},
        SpanishLookup{"CapitalAccent", "\xC9x 20:3", "\xC9XODO 20:3", "3 No tendr\xE1s dioses ajenos"},
        SpanishLookup{"JoinedNumberedBook", "1re 3:9", "1REYES 3:9", "9 Da pues \xE1 tu siervo"},
        SpanishLookup{"FirstJohnNotJohn", "1jua 4:8", "1JUAN 4:8", "8 El que no ama"},
        SpanishLookup{"Cantares", "cant 2:1", "CANTARES 2:1", "1 YO soy la rosa de Sar\xF3n"},
        SpanishLookup{"LastVerse", "apoc 22:21", "APOCALIPSIS 22:21", "21 La gracia de nuestro Se\xF1or Jesucristo"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReinaValeraImport, EnglishDictionariesHoldTheirCaptionsOnly) {
  EXPECT_EQ(Lines(catalogue_.wordDictionaryPath), std::vector<std::string>{"Topical Dictionary"});
  EXPECT_EQ(Lines(Folder() / catalogue_.namesDictionaryPath), std::vector<std::string>{"Bible Names Dictionary"});
  EXPECT_TRUE(fs::is_regular_file(ResolveDataPath(catalogue_.unitsTable)));
  EXPECT_NE(Summary(report_).find("Book names in the module's language (es)"), std::string::npos);
}

// A SWORD module made for the test: the same verse in each of the 66 books.
void WriteFakeModule(const fs::path& swordFolder, const std::string& name, const std::string& language,
                     const std::string& verse) {
  const std::string data = (swordFolder / "modules" / "texts" / "rawtext" / name).string() + "/";
  fs::create_directories(data);
  ASSERT_EQ(sword::RawText::createModule(data.c_str()), 0);
  {
    sword::RawText module(data.c_str());
    sword::VerseKey key;
    for (const CanonicalBook& book : CanonicalBooks()) {
      key.setText((std::string(book.osis) + " 1:1").c_str());
      module.setKey(key);
      module.setEntry(verse.c_str());
    }
  }
  fs::create_directories(swordFolder / "mods.d");
  std::ofstream(swordFolder / "mods.d" / (name + ".conf"))
      << "[" << name << "]\nDataPath=./modules/texts/rawtext/" << name
      << "/\nModDrv=RawText\nSourceType=OSIS\nEncoding=UTF-8\nLang=" << language << "\nDescription=Fake " << name
      << "\n";
}

struct LanguageCase {
  const char* name;
  std::string language;
  std::string firstBook;  // in the code page
  bool localized;
};
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class ModuleLanguage : public ::testing::TestWithParam<LanguageCase> {};

// With the default options, where no dictionary module is installed: a
// Bible in another language needs none.
TEST_P(ModuleLanguage, NamesTheBooksAndNeedsNoEnglishDictionary) {
  TempFolder sword("vl-import-fake-sword", TempFolder::Start::Absent);
  WriteFakeModule(sword.Path(), "fake", GetParam().language, "En el principio");
  TempFolder folder("vl-import-language", TempFolder::Start::Absent);
  ImportOptions options = QuietImport(folder.Path(), "fake");
  options.swordPath = sword.Path().string();
  const ImportReport report = Import(options);
  EXPECT_EQ(report.localizedNames, GetParam().localized);
  const Catalogue catalogue = LoadCatalogue(folder.Path().string());
  const std::vector<BookRecord> ot = ReadMapFile(catalogue.prefixes[0]);
  ASSERT_EQ(ot.size(), 39u);
  EXPECT_EQ(ListedName(ot[0]), GetParam().firstBook);
  EXPECT_EQ(Lines(catalogue.wordDictionaryPath), std::vector<std::string>{"Topical Dictionary"});
  ScriptureStore store(catalogue.prefixes);
  EXPECT_EQ(LookupReference(GetParam().firstBook + " 1:1", store).passage, "1 En el principio\r\n");
}

INSTANTIATE_TEST_SUITE_P(Modules, ModuleLanguage,
                         ::testing::Values(LanguageCase{"Spanish", "es", "G\xE9nesis", true},
                                           LanguageCase{"RegionOfALanguage", "es-MX", "G\xE9nesis", true},
                                           LanguageCase{"NoLocaleKeepsEnglishNames", "tlh", "Genesis", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  std::string language;
  std::string verse;  // UTF-8
  std::string expected;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedModule : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedModule, IsRefusedWithAClearMessageAndLeavesNothing) {
  TempFolder sword("vl-import-fake-sword", TempFolder::Start::Absent);
  WriteFakeModule(sword.Path(), "fake", GetParam().language, GetParam().verse);
  TempFolder folder("vl-import-refused", TempFolder::Start::Absent);
  ImportOptions options = QuietImport(folder.Path(), "fake");
  options.dictionary.clear();
  options.names = false;
  options.swordPath = sword.Path().string();
  try {
    Import(options);
    FAIL() << "no error";
  } catch (const ImportError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(folder.Path()));
}

INSTANTIATE_TEST_SUITE_P(
    Modules, RefusedModule,
    ::testing::Values(
        // Czech book names ('Soudc\u016F') have letters the code page lacks.
        RefusedCase{"BookNames", "cs", "Na po\xC4\x8D\xC3\xA1tku", "cannot be written in Windows-1252"},
        RefusedCase{"Text", "en", "Na po\xC4\x8D\xC3\xA1tku stvo\xC5\x99il B\xC5\xAFh nebe a zemi.",
                    "the text of fake (language en) cannot be written in Windows-1252"},
        RefusedCase{"GreekText", "", "\xCE\x95\xCE\xBD \xE1\xBC\x80\xCF\x81\xCF\x87\xE1\xBF\x87",
                    "cannot be written in Windows-1252"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the reader's "Add a Bible" reads from the tool is every installed module.
TEST(Import, ToolListsTheModulesAsTheReaderParsesThem) {
  std::FILE* pipe = ::popen("'" VERSALUME_IMPORT_TOOL "' --list", "r");
  ASSERT_TRUE(pipe);
  std::string listing;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) listing.append(buffer, n);
  ASSERT_EQ(::pclose(pipe), 0);
  std::vector<std::string> listed, installed;
  for (const SwordModule& m : ParseModuleList(listing)) {
    listed.push_back(m.name + "|" + m.abbreviation + "|" + m.type + "|" + m.description);
  }
  for (const ModuleInfo& m : SwordLibrary().Modules()) {
    installed.push_back(m.name + "|" + m.abbreviation + "|" + m.type + "|" + m.description);
  }
  EXPECT_EQ(listed, installed);
}

TEST(Import, MissingModuleIsAnErrorListingTheInstalledOnes) {
  TempFolder folder("vl-import-missing", TempFolder::Start::Absent);
  try {
    Import(QuietImport(folder.Path(), "NoSuchBible"));
    FAIL() << "no error";
  } catch (const ImportError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("NoSuchBible"), std::string::npos) << message;
    EXPECT_NE(message.find("not installed"), std::string::npos) << message;
    if (Installed("KJV")) {
      EXPECT_NE(message.find("KJV"), std::string::npos) << message;
    }
  }
  EXPECT_FALSE(fs::exists(folder.Path()));
}

TEST(Import, ExistingCatalogueIsKeptWithoutForce) {
  TempFolder folder("vl-import-keep", TempFolder::Start::Absent);
  fs::create_directories(folder.Path());
  std::ofstream(folder.Path() / "bible.dat") << "old";
  EXPECT_THROW(Import(QuietImport(folder.Path(), "KJV")), ImportError);
  EXPECT_FALSE(fs::exists(folder.Path() / "ot"));
}

// The tool run on a folder of the user's files that holds no catalogue, with
// and without --force: it stops before writing, names what is in its way,
// and every file stays byte for byte.
TEST(Import, ToolLeavesAFolderOfTheUsersFilesAlone) {
  TempFolder folder("vl-import-users", TempFolder::Start::Made);
  const std::vector<std::pair<std::string, std::string>> files{
      {"ot/Psalms notes.txt", "my notes"}, {"nt/Letters.txt", "my letters"}, {"dictionary.txt", "my words"},
      {"names.txt", "my names"},         {"units.rtf", "{\\rtf1 my units}"}};
  for (const auto& [relative, bytes] : files) folder.Write(relative, bytes);
  for (const char* force : {"", " --force"}) {
    SCOPED_TRACE(force);
    const std::string command = std::string("'" VERSALUME_IMPORT_TOOL "' --quiet --module KJV") + force + " '" +
                                folder.Path().string() + "' 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string said;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) said.append(buffer, n);
    EXPECT_NE(::pclose(pipe), 0);
    EXPECT_NE(said.find("ot, nt, dictionary.txt, names.txt, units.rtf"), std::string::npos) << said;
    for (const auto& [relative, bytes] : files) EXPECT_EQ(folder.Read(relative), bytes) << relative;
    EXPECT_FALSE(fs::exists(folder.Path() / "bible.dat"));
  }
}

}  // namespace
}  // namespace vl::import
