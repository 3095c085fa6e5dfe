// Imports the installed King James Version, the World English Bible and the
// Reina-Valera 1909 into temporary folders, then reads them back through
// the reader's own catalogue, store and reference lookup.
#include <gtest/gtest.h>
#include <rawtext.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <tuple>

#include "core/canon/bible_books.h"
#include "core/canon/verse_key.h"
#include "core/dictionaries/dictionary_file.h"
#include "core/reading/shown_passage.h"
#include "core/library/bible_library.h"
#include "core/library/sword_modules.h"
#include "core/session/catalogue.h"
#include "core/session/folder_format.h"
#include "core/files/data_files.h"
#include "core/canon/canon_books.h"
#include "import/code_page_mapping.h"
#include "import/markup.h"
#include "import/verse_text.h"
#include "import/data_folder.h"
#include "import/importer.h"
#include "import/strongs_names.h"
#include "import/text_words.h"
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

// True only when the Bible module and all three dictionary modules, Nave, StrongsHebrew and
// StrongsGreek, are found in the installed library.
bool Installed(const std::string& name) {
  SwordLibrary library;
  return library.Find(name, kBibleType).has_value() && library.Find("Nave").has_value() &&
         library.Find("StrongsHebrew").has_value() && library.Find("StrongsGreek").has_value();
}

// Every line of the file as its own string, copied out of the view the reader hands back.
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

// For one testament, counts one book per map record and sums the records' chapter counts. Every
// line of a book file that starts with a digit counts as a verse: "16 For God so loved" counts,
// while "CHAPTER 3" and a Psalm title do not.
Counts CountTestament(const std::string& prefix) {
  Counts c;
  for (const BookRecord& r : ReadMapFile(prefix)) {
    ++c.books;
    c.chapters += r.chapters;
    for (const std::string& line : Lines(BookFilePath(prefix, ListedName(r)))) {
      if (!line.empty() && line[0] >= '0' && line[0] <= '9') ++c.verses;  // not a chapter's or a Psalm's title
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
  // The chapters are checked only as a sum over both testaments.
  EXPECT_EQ(ot.chapters + nt.chapters, 1189);
  EXPECT_EQ(ot.verses, otVerses);
  EXPECT_EQ(nt.verses, ntVerses);
  return ot.verses + nt.verses;
}

// Every chapter of the Bible, as the lists show it, splits into verse keys
// of its own canonical book and chapter in rising order (a translation may
// lack a verse), each span beginning with its number; title lines belong to
// no verse, so the keys count exactly the verse lines of the files. Returns
// the verses keyed.
int ExpectEveryChapterSplitsIntoItsVerses(const Catalogue& catalogue) {
  ScriptureStore store(catalogue.prefixes);
  int keyed = 0, wrong = 0;
  for (int t = 0; t < 2; ++t) {
    const std::vector<BookRecord> records = ReadMapFile(catalogue.prefixes[t]);
    for (std::size_t row = 0; row < records.size(); ++row) {
      // The canonical book for this testament and row. An empty optional makes every verse of the
      // book count as wrong.
      const std::optional<int> book = vl::CanonicalBook(BookPlace{t, static_cast<int>(row)});
      for (int c = 1; c <= records[row].chapters; ++c) {
        std::string name = ListedName(records[row]);
        const std::string text = store.GetPassage(name, static_cast<std::int16_t>(c));
        const ShownPassage shown =
            VersesPassage(ShownPassage::Kind::Chapter, ChapterSource{}, book, static_cast<std::int16_t>(c), text);
        int last = 0;
        for (const ShownVerse& verse : shown.verses) {
          // A verse is right when its key has this book and chapter, and a number above the one
          // before it, so gaps pass. The text at its start must also begin with that number and a
          // blank, as "16 " does for verse 16.
          const std::string number = std::to_string(verse.key.verse) + " ";
          const bool right = book && verse.key.book == *book && verse.key.chapter == c && verse.key.verse > last &&
                             text.compare(verse.start, number.size(), number) == 0;
          // Every wrong verse is counted, but only the first five are reported.
          if (!right && ++wrong <= 5) ADD_FAILURE() << name << " " << c << ": verse " << verse.key.verse;
          last = verse.key.verse;
        }
        // A chapter in which the split finds no verse counts as wrong too.
        if (shown.verses.empty() && ++wrong <= 5) ADD_FAILURE() << name << " " << c << " has no verse";
        keyed += static_cast<int>(shown.verses.size());
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  return keyed;
}

// Each listed book name is one word that the store finds in its own
// testament, already in capitals.
void ExpectEveryBookNameFindsItsOwnBook(const Catalogue& catalogue) {
  ScriptureStore store(catalogue.prefixes);
  for (int t = 0; t < 2; ++t) {
    for (const BookRecord& r : ReadMapFile(catalogue.prefixes[t])) {
      // A copy, because FindBook takes the name by reference. The last check expects the copy in
      // capitals after the lookup, while ListedName itself gives mixed case such as Psalms.
      std::string book = ListedName(r);
      EXPECT_EQ(book.find(' '), std::string::npos);
      // FindBook must answer with this book's own testament, 0 or 1.
      EXPECT_EQ(store.FindBook(book), t) << ListedName(r);
      EXPECT_EQ(book, cp1252::Upper(ListedName(r)));
    }
  }
}

// The verses of an imported Bible as its files hold them, by canonical book
// (0-65), chapter and verse; the title line before a chapter's verse 1.
struct ImportedVerses {
  std::map<std::tuple<int, int, int>, std::string> verses;
  std::map<std::pair<int, int>, std::string> titles;
};

// Reads each book file line by line; canonical book t*39+row relies on the full 39 Old Testament
// rows. A chapter line sets the chapter and resets the verse to 0. A line starting with a digit
// splits at its first blank into number and text. Any other line before the chapter's first verse
// is that chapter's title; one after a verse is a failure.
ImportedVerses ReadImportedVerses(const Catalogue& catalogue) {
  ImportedVerses read;
  for (int t = 0; t < 2; ++t) {
    const std::vector<BookRecord> records = ReadMapFile(catalogue.prefixes[t]);
    for (std::size_t row = 0; row < records.size(); ++row) {
      const int book = t * 39 + static_cast<int>(row);
      int chapter = 0, verse = 0;
      for (const std::string& line : Lines(BookFilePath(catalogue.prefixes[t], ListedName(records[row])))) {
        if (IsChapterLine(line)) {
          chapter = static_cast<int>(ChapterNumberOf(line));
          verse = 0;
        } else if (!line.empty() && line[0] >= '0' && line[0] <= '9') {
          const std::size_t blank = line.find(' ');
          verse = std::stoi(line.substr(0, blank));
          // John is row 3 of the New Testament, so "16 For God" in chapter 3 goes under (42, 3,
          // 16) as "For God". A line that is only a number gives an empty text.
          read.verses[{book, chapter, verse}] = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        } else if (verse == 0) {
          read.titles[{book, chapter}] = line;
        } else {
          ADD_FAILURE() << "a line without a number inside verse " << verse << ": " << line;
        }
      }
    }
  }
  return read;
}

// Turns every run of spaces, tabs, CRs and LFs into one space and drops such runs at both ends. A
// space, CR and LF between two words gives one space, and a leading or trailing run gives none.
std::string Collapsed(std::string_view text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (blank) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Removes only spaces; tabs and line breaks stay.
std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

bool HasDoubleLemma(std::string_view raw) {
  // Finds each lemma="strong: attribute and looks for its closing quote from just after the
  // opening one, 7 characters past the match. A blank inside the value means two numbers:
  // lemma="strong:H0398 H0398" gives true, a single number gives false. ++at moves the search past
  // each match.
  for (std::size_t at = 0; (at = raw.find("lemma=\"strong:", at)) != std::string_view::npos; ++at) {
    const std::size_t end = raw.find('"', at + 7);
    if (end != std::string_view::npos && raw.substr(at, end - at).find(' ') != std::string_view::npos) return true;
  }
  return false;
}

// Without ' <H0398>', ' <G25>', and then without blanks, so that both sides
// compare alike.
std::string WithoutStrongsNumbers(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Drops only a < followed by H or G, at least one digit and a closing >. So "eat <H0398>
    // bread" gives "eatbread", while "<H>" stays.
    if (text[i] == '<' && i + 2 < text.size() && (text[i + 1] == 'H' || text[i + 1] == 'G')) {
      std::size_t k = i + 2;
      while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
      if (k > i + 2 && k < text.size() && text[k] == '>') {
        i = k;
        continue;
      }
    }
    out += text[i];
  }
  return WithoutBlanks(out);
}

// The text without the labels the markup gives as speakers.
std::string WithoutSpeakers(std::string text, std::string_view raw) {
  // For each speaker element, the label is the element's plain text, collapsed. Its first
  // occurrence followed by a blank is cut from the text. An empty label is skipped, and the result
  // is collapsed again to close the gap.
  for (std::size_t at = 0; (at = raw.find("<speaker>", at)) != std::string_view::npos;) {
    at += 9;
    // '<speaker> <w lemma="...">Beloved</w> </speaker>'
    const std::string label = Collapsed(PlainText(raw.substr(at, raw.find("</speaker>", at) - at)));
    if (label.empty()) continue;
    const std::size_t found = text.find(label + " ");
    if (found != std::string::npos) text.erase(found, label.size() + 1);
  }
  return Collapsed(text);
}

// Where the import may differ from the module's stripped text, and why.
struct Comparison {
  // Every verse the library's versification has, missing ones included.
  int verses = 0;
  std::map<std::string, int> normalised;  // by the name of the rule that made them equal
  std::vector<std::string> differing;
};

// Compares every verse of the imported Bible with the SWORD library's own
// stripped text of the module. Beside the code page, the rules the reader's
// text follows on purpose: quotes made straight, the paragraph sign left out,
// blanks collapsed; and where they apply, the blanks the importer keeps where
// a translators' insertion or a removed note meets a word, divine names in
// capitals, Strong's numbers the library writes out, the Song of Songs'
// speaker labels, a Psalm title
// moved from verse 1 to its own line, and the matter the module puts after
// the end of its last book.
Comparison CompareWithSword(const Catalogue& catalogue, const std::string& moduleName) {
  Comparison result;
  const ImportedVerses imported = ReadImportedVerses(catalogue);
  sword::SWMgr manager;
  // The module is opened by the name the installed library reports for a Bible of that name.
  sword::SWModule* module = manager.getModule(SwordLibrary().Find(moduleName, kBibleType)->name.c_str());
  EXPECT_NE(module, nullptr);
  if (!module) return result;
  std::unique_ptr<sword::SWKey> holder(module->createKey());
  auto* key = dynamic_cast<sword::VerseKey*>(holder.get());
  // With normalising off and introductions excluded, the key stays on the chapter and verse it is
  // given, and verse 0 is never visited.
  key->setAutoNormalize(false);
  key->setIntros(false);
  const auto canon = CanonBooks();
  for (int b = 0; b < static_cast<int>(canon.size()); ++b) {
    // Each book is entered by its OSIS name at 1:1, so that getChapterMax answers for that book.
    key->setText((std::string(canon[static_cast<std::size_t>(b)].osis) + " 1:1").c_str());
    for (int c = 1; c <= key->getChapterMax(); ++c) {
      key->setChapter(c);
      // The verse goes back to 1 before getVerseMax is read for the new chapter.
      key->setVerse(1);
      for (int v = 1; v <= key->getVerseMax(); ++v) {
        key->setVerse(v);
        module->setKey(*key);
        // The raw markup only decides which rule below may apply; the comparison itself uses the
        // library's stripped text.
        const std::string raw = module->getRawEntry();
        std::string sword = module->stripText();
        ++result.verses;
        const auto mine = imported.verses.find({b, c, v});
        // A verse the import lacks is recorded and not compared further.
        if (mine == imported.verses.end()) {
          result.differing.push_back(std::string(key->getShortText()) + ": missing");
          continue;
        }
        CodePageMapper mapper;
        // The library's text is put into the reader's form: quotes straightened, mapped into the
        // code page, blanks collapsed.
        std::string theirs = Collapsed(mapper.Map(StraightenQuotes(sword)));
        theirs.erase(std::remove(theirs.begin(), theirs.end(), '\xB6'), theirs.end());  // the paragraph sign
        // Collapsed again, since taking out a sign that stood between two blanks leaves two.
        theirs = Collapsed(theirs);
        const std::string& ours = mine->second;
        if (ours == theirs) continue;
        const auto title = imported.titles.find({b, c});
        // For a Psalm title, the library gives the title, a blank and verse 1 as one text, while
        // the import keeps the title line and the verse apart.
        if (v == 1 && title != imported.titles.end() && theirs == title->second + " " + ours) {
          ++result.normalised["Psalm title out of verse 1"];
          continue;
        }
        // Title and verse are joined without a blank, because they are only compared after blanks
        // are removed. The rules below are tried in order, and the first that matches counts the
        // verse under its name.
        const std::string withTitle = v == 1 && title != imported.titles.end() ? title->second + ours : ours;
        // The library's plain text glues the words on either side of a
        // translators' insertion or of a note it removes; the reader keeps
        // them apart.
        const bool partedWords = raw.find("<transChange") != std::string::npos || raw.find("<note") != std::string::npos;
        if (partedWords && (WithoutBlanks(ours) == WithoutBlanks(theirs) || WithoutBlanks(withTitle) == WithoutBlanks(theirs))) {
          ++result.normalised["blank where an insertion or a note meets a word"];
          continue;
        }
        // A word tagged with two Strong's numbers ('lemma="strong:H0398
        // H0398"') gets the second written after it by the library's plain
        // text (' <H0398>'); the reader's text has no Strong's numbers.
        if (HasDoubleLemma(raw) && WithoutStrongsNumbers(withTitle) == WithoutStrongsNumbers(theirs)) {
          ++result.normalised["Strong's number the library shows for a word tagged twice"];
          continue;
        }
        // A divine name is printed in small capitals ('JAH'); the library's
        // plain text keeps the letters of one tagged as a word in small letters.
        if (raw.find("<divineName") != std::string::npos && cp1252::Upper(ours) == cp1252::Upper(theirs)) {
          ++result.normalised["divine name in capitals"];
          continue;
        }
        // The Song of Songs' speakers ('Beloved', 'Friends') are no part of
        // the verse; the library's plain text keeps those inside one.
        if (raw.find("<speaker") != std::string::npos && WithoutSpeakers(theirs, raw) == ours) {
          ++result.normalised["speaker label of the Song of Songs"];
          continue;
        }
        // When the raw entry holds a type="book" element, the library's text may run on past ours;
        // it need only begin with it.
        if (raw.find("type=\"book\"") != std::string::npos && theirs.rfind(ours, 0) == 0) {
          ++result.normalised["matter after the book's end"];
          continue;
        }
        // A verse no rule explains is kept, with both texts, for the failure message.
        result.differing.push_back(std::string(key->getShortText()) + ": ours '" + ours + "', SWORD's '" + theirs + "'");
      }
    }
  }
  return result;
}

void ExpectSameVersesAsSword(const Catalogue& catalogue, const std::string& module, int verses) {
  // Fails if the verse count differs or if any verse differs, showing at most 20 of them. It then
  // prints how many verses each rule made equal.
  const Comparison c = CompareWithSword(catalogue, module);
  EXPECT_EQ(c.verses, verses);
  for (std::size_t i = 0; i < c.differing.size() && i < 20; ++i) ADD_FAILURE() << module << " " << c.differing[i];
  EXPECT_EQ(c.differing.size(), 0u);
  for (const auto& [rule, count] : c.normalised) std::cout << module << ": " << count << " verses by rule '" << rule << "'\n";
}

// The options of a quiet import of one module into outDir.
ImportOptions QuietImport(const fs::path& outDir, const std::string& module) {
  // Only the folder, module and quiet flag are set; every other option keeps its default.
  ImportOptions options;
  options.outDir = outDir;
  options.module = module;
  options.quiet = true;
  return options;
}

ImportReport Import(const ImportOptions& options) {
  // The progress text is collected and thrown away; only the report is returned.
  std::ostringstream progress;
  return RunImport(options, progress);
}

// A module to import: its name, the prefix of its temporary folder, and the message shown when it
// is missing.
struct BibleModule {
  const char* name;
  const char* folderPrefix;
  const char* whenMissing;
};

// Imports its module once for every suite that uses it; removed at exit.
template <const BibleModule& Module>
class ImportedBible : public ::testing::Test {
 protected:
  // Runs once per suite. The folder_ check makes a second suite over the same module, such as the
  // Spanish lookups derived from it, reuse the first import. When the module or a dictionary is
  // missing, folder_ stays null and each test is skipped in SetUp.
  static void SetUpTestSuite() {
    if (folder_ || !Installed(Module.name)) return;
    folder_ = std::make_unique<TempFolder>(Module.folderPrefix, TempFolder::Start::Absent);
    ImportOptions options = QuietImport(folder_->Path(), Module.name);
    // A lambda without captures can fill progress_ because progress_ is static.
    options.onProgress = [](const ImportProgress& step) { progress_.push_back(step); };
    report_ = Import(options);
  }
  void SetUp() override {
    if (!folder_) GTEST_SKIP() << Module.whenMissing;
    // Each test reads the catalogue anew from the shared folder.
    catalogue_ = LoadCatalogue(folder_->Path().string());
  }
  const fs::path& Folder() const { return folder_->Path(); }

  // Static inline members of the template, so each module gets one folder, one report and one
  // progress list, shared by all its tests.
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
  // Books reports 0 through 66 against a total of 69, which is the 66 books and three more stages.
  // Dictionary repeats 66, then come Names at 67, Writing at 68 and Done at 69.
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
  // A module built from what the library found. The imported folder's library must contain it and
  // offer nothing to add for it, yet an empty library must offer it once.
  const SwordModule module{kjv->name, kjv->abbreviation, kjv->type, kjv->description};
  const BibleLibrary library = ListBibles({Folder().string()});
  ASSERT_EQ(library.bibles.size(), 1u);
  EXPECT_TRUE(InLibrary(module, library));
  EXPECT_TRUE(BiblesToAdd({module}, library).empty());
  EXPECT_EQ(BiblesToAdd({module}, {}).size(), 1u);
}

TEST_F(KjvImport, CatalogueNamesEverything) {
  // The title keeps its trailing blank.
  EXPECT_EQ(catalogue_.title, "King James Version ");
  EXPECT_TRUE(fs::is_directory(Folder() / "ot"));
  EXPECT_TRUE(fs::is_directory(Folder() / "nt"));
  // The word dictionary and units table are resolved with ResolveDataPath, while the names
  // dictionary path is joined to the Bible's folder.
  EXPECT_TRUE(fs::is_regular_file(ResolveDataPath(catalogue_.wordDictionaryPath)));
  EXPECT_TRUE(fs::is_regular_file(Folder() / catalogue_.namesDictionaryPath));
  EXPECT_TRUE(fs::is_regular_file(ResolveDataPath(catalogue_.unitsTable)));
}

TEST_F(KjvImport, BooksChaptersAndVerses) {
  // 23145 Old Testament and 7957 New Testament verses make 31102, both as counted from the files
  // and as reported by the import.
  EXPECT_EQ(ExpectSixtySixBooks(catalogue_, 23145, 7957), 31102);
  EXPECT_EQ(report_.verses, 31102);
}

TEST_F(KjvImport, PsalmsAndIsaiah) {
  int psalms = -1, isaiah = -1;
  for (const BookRecord& r : ReadMapFile(catalogue_.prefixes[0])) {
    // ListedName gives the names in mixed case.
    if (ListedName(r) == "Psalms") psalms = r.chapters;
    if (ListedName(r) == "Isaiah") isaiah = r.chapters;
  }
  EXPECT_EQ(psalms, 150);
  EXPECT_EQ(isaiah, 66);
}

TEST_F(KjvImport, EveryBookNameFindsItsOwnBook) { ExpectEveryBookNameFindsItsOwnBook(catalogue_); }

TEST_F(KjvImport, EveryVerseAsTheSwordLibraryGivesIt) { ExpectSameVersesAsSword(catalogue_, "KJV", 31102); }

TEST_F(KjvImport, DivineNameInCapitalsAndPsalmTitlesOnTheirOwnLine) {
  ScriptureStore store(catalogue_.prefixes);
  EXPECT_NE(LookupReference("num 23:15", store).passage.find("meet the LORD yonder"), std::string::npos);
  // A chapter lookup starts with its CHAPTER line, then the title on its own line, then verse 1,
  // every line ending in CR LF. A single-verse lookup ends in CR LF too.
  EXPECT_EQ(LookupReference("ps 3", store).passage.rfind("CHAPTER 3\r\nA Psalm of David, when he fled from Absalom his son.\r\n1 LORD", 0), 0u);
  EXPECT_EQ(LookupReference("ps 3:1", store).passage, "1 LORD, how are they increased that trouble me! many are they that rise up against me.\r\n");
}

TEST_F(KjvImport, GenesisOneOneAndJohnThreeSixteen) {
  ScriptureStore store(catalogue_.prefixes);
  std::string book = "Genesis";
  // GetPassage with a verse number gives that verse without a line end; the book is passed in
  // through a name variable.
  EXPECT_EQ(store.GetPassage(book, 1, 1.0), "1 In the beginning God created the heaven and the earth.");
  book = "John";
  EXPECT_EQ(store.GetPassage(book, 3, 16.0),
            "16 For God so loved the world, that he gave his only begotten Son, that whosoever believeth in him "
            "should not perish, but have everlasting life.");
  book = "gen";
  // With no verse number, GetPassage gives the whole chapter, here found by the short name gen.
  const std::string chapter = store.GetPassage(book, 1);
  EXPECT_EQ(chapter.rfind("CHAPTER 1\r\n1 In the beginning", 0), 0u);
}

TEST_F(KjvImport, PlainTextOnly) {
  ScriptureStore store(catalogue_.prefixes);
  for (const char* b : {"Psalms", "John", "Revelation"}) {
    std::string book = b;
    // Chapters 1, 3 and 22 of each book are checked; no angle bracket of markup may be left.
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
    // Headwords must be unique regardless of case, compared in the code page's capitals.
    EXPECT_TRUE(headwords.insert(cp1252::Upper(entry.headword)).second) << "twice: " << entry.headword;
    // None of these bits of leftover markup or punctuation may stay in a definition.
    EXPECT_EQ(entry.definition.find(';'), std::string::npos) << entry.headword;
    EXPECT_EQ(entry.definition.find("' s "), std::string::npos) << entry.headword;
    EXPECT_EQ(entry.definition.find('='), std::string::npos) << entry.headword;
    EXPECT_EQ(entry.definition.find(" :"), std::string::npos) << entry.headword;
    EXPECT_EQ(entry.definition.find("..."), std::string::npos) << entry.headword;
  }
  // The number of distinct headwords must equal the topics the report gives.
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
  // The references counted here, repeats across topics included, must match what the import says
  // it wrote.
  EXPECT_EQ(written, report_.references.written);
  EXPECT_GT(longest, 40u);  // no topic is cut short
  ASSERT_GT(references.size(), 30000u);
  ScriptureStore store(catalogue_.prefixes);
  std::size_t failures = 0;
  for (const std::string& ref : references) {
    const LookupResult r = LookupReference(ref, store);
    // Every failure is counted, but only the first 19 are shown.
    if (r.passage.empty() && ++failures < 20) ADD_FAILURE() << "'" << ref << "' finds no passage";
  }
  EXPECT_EQ(failures, 0u);
  // The module's wrongly tagged numbered books are read back, none left out.
  EXPECT_GT(report_.references.recovered, 50u);
  EXPECT_EQ(report_.references.garbled, 0u);
}

struct TopicReference {
  const char* topic;
  const char* reference;
  const char* inDefinition;
};

TEST_F(KjvImport, TopicsOfWronglyTaggedReferencesHaveThemBack) {
  // Topics whose references come from the module's wrongly tagged numbered books. Each must carry
  // the recovered reference and keep the given phrase in its definition.
  for (const TopicReference& t : {TopicReference{"JERED", "1Chr 4:18", "Son of Ezra"},
                                  TopicReference{"MELECH", "1Chr 8:35", "Son of Micah"},
                                  TopicReference{"PITHON", "1Chr 9:41", "Son of Micah"},
                                  TopicReference{"ABDON", "2Chr 34:20", "5. Son of Micah"}}) {
    const auto entry = LookUpDictionaryEntry(catalogue_.wordDictionaryPath, kWordDictionaryFormat, t.topic);
    ASSERT_TRUE(entry.has_value()) << t.topic;
    EXPECT_NE(std::find(entry->references.begin(), entry->references.end(), t.reference), entry->references.end())
        << t.topic;
    EXPECT_NE(entry->definition.find(t.inDefinition), std::string::npos) << entry->definition;
  }
  for (const WordLine& entry : WordLines(Lines(catalogue_.wordDictionaryPath))) {
    // No escaped markup, stray spacing or broken possessive may be left in any definition.
    EXPECT_EQ(entry.definition.find("&gt"), std::string::npos) << entry.headword;
    EXPECT_EQ(entry.definition.find(". ."), std::string::npos) << entry.headword;
    EXPECT_EQ(entry.definition.find(" , with"), std::string::npos) << entry.headword;
    EXPECT_EQ(entry.definition.find("' S "), std::string::npos) << entry.headword;
  }
}

// Measured with the dictionary window's own font, as Qt lays it out here.
TEST_F(KjvImport, EveryReferenceFitsTheReferenceList) {
  int argc = 1;
  char name[] = "import_integration_tests";
  char* argv[] = {name, nullptr};
  // QFontMetrics needs a QGuiApplication. argc and argv come from writable storage because the
  // constructor takes them by reference and by pointer.
  const QGuiApplication app(argc, argv);
  const QFontMetrics metrics(ControlFont());
  // The reference list's width, in twips; each reference's width in pixels must fit within it.
  constexpr int kListWidthTwips = 1215;
  std::set<std::string> references;
  for (const WordLine& entry : WordLines(Lines(catalogue_.wordDictionaryPath))) {
    references.insert(entry.references.begin(), entry.references.end());
  }
  int widest = 0;
  for (const std::string& ref : references) {
    // References are measured as Latin-1 bytes, one character per byte.
    const int width = metrics.horizontalAdvance(QString::fromLatin1(ref.data(), static_cast<int>(ref.size())));
    widest = std::max(widest, width);
    EXPECT_LE(width, TwipsToPixels(kListWidthTwips)) << ref;
  }
  // A widest width of 0 would mean nothing was measured.
  EXPECT_GT(widest, 0);
}

TEST_F(KjvImport, SinShowsBothTopics) {
  const auto sin = LookUpDictionaryEntry(catalogue_.wordDictionaryPath, kWordDictionaryFormat, "sin");
  ASSERT_TRUE(sin.has_value());
  // A lower-case lookup finds the entry. Its definition starts with the first SIN topic and holds
  // the second one too.
  EXPECT_EQ(sin->definition.rfind("SIN: 1. Desert of", 0), 0u) << sin->definition;
  EXPECT_NE(sin->definition.find("Degrees in"), std::string::npos);
  for (const char* ref : {"Exo 16:1", "Rom 7:13", "Psa 51:2"}) {
    EXPECT_NE(std::find(sin->references.begin(), sin->references.end(), ref), sin->references.end()) << ref;
  }
  EXPECT_GT(sin->references.size(), 200u);
  const auto reverence = LookUpDictionaryEntry(catalogue_.wordDictionaryPath, kWordDictionaryFormat, "REVERENCE");
  ASSERT_TRUE(reverence.has_value());
  // The REVERENCE heading must not run into the text after it.
  EXPECT_EQ(reverence->definition.find("REVERENCEGe"), std::string::npos);
  EXPECT_NE(reverence->definition.find("CONSPICUOUS INSTANCES"), std::string::npos);
}

TEST_F(KjvImport, SummaryIsCalmAndVerboseGivesTheDetails) {
  // The plain summary counts topics and names and says nothing of what was dropped; the verbose
  // one gives the reasons.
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
  // Every reference in the units table must find a passage in the imported Bible.
  for (const Unit& u : BiblicalUnits()) {
    EXPECT_FALSE(LookupReference(u.reference, store).passage.empty()) << u.reference;
  }
}

// The words of the imported text, as the importer judged names by them.
TextWords WordsOfTheText(const Catalogue& catalogue) {
  TextWords words;
  for (const auto& [key, verse] : ReadImportedVerses(catalogue).verses) words.Add(verse);
  return words;
}

TEST_F(KjvImport, NamesDictionary) {
  const std::vector<std::string> lines = Lines(Folder() / catalogue_.namesDictionaryPath);
  const TextWords words = WordsOfTheText(catalogue_);
  // The predicate IsCleanMeaning is given, built from the words of the imported text.
  const auto common = [&](const std::string& upper) { return words.IsCommonWord(upper); };
  ASSERT_GT(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Bible Names Dictionary");
  std::set<std::string> names;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Each line after the caption is a name, one comma and a meaning; ASSERT stops the test at the
    // first malformed line.
    ASSERT_EQ(std::count(line.begin(), line.end(), ','), 1) << line;
    const std::size_t comma = line.find(',');
    EXPECT_GT(comma, 0u) << line;
    EXPECT_LT(comma + 1, line.size()) << "empty meaning: " << line;
    // Each name may appear only once.
    EXPECT_TRUE(names.insert(line.substr(0, comma)).second) << "twice: " << line;
    EXPECT_TRUE(IsCleanMeaning(line.substr(comma + 1), line.substr(0, comma), common)) << line;
    EXPECT_EQ(line.find("literally or figuratively"), std::string::npos) << line;
  }
  EXPECT_GE(names.size(), 2000u);
  EXPECT_TRUE(names.count("Abraham"));
  EXPECT_TRUE(names.count("David"));
  EXPECT_TRUE(names.count("Jesus"));
  // Capitalised common words must not be listed as names.
  for (const char* common : {"King", "See", "That", "This", "Also", "In"}) EXPECT_FALSE(names.count(common)) << common;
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
      {"Herodians", {"partisans of Herod"}},
      {"Baal-zebub", {"Fly"}},
      {"Carpus", {"fruit"}},
  };
  for (const NameMeaning& c : cases) {
    const auto entry = LookUpDictionaryEntry(path, kNamesDictionaryFormat, c.name);
    ASSERT_TRUE(entry.has_value()) << c.name;
    const std::string prefix = cp1252::Upper(c.name) + ": ";
    // Each definition starts with the name in capitals and a colon, as ABEL: for Abel. The rest
    // must hold one of the expected words and must not be blank.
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

constexpr BibleModule kWorldEnglish{"WEB", "vl-import-web", "the SWORD module WEB is not installed"};
using WebImport = ImportedBible<kWorldEnglish>;

TEST_F(WebImport, BooksChaptersAndVerses) {
  // The WEB has two more New Testament verses than the KJV, 7959 against 7957, making 31104 in
  // all. Its English names need no localising.
  EXPECT_EQ(report_.books, 66);
  EXPECT_EQ(report_.chapters, 1189);
  EXPECT_EQ(report_.verses, 31104);
  EXPECT_FALSE(report_.localizedNames);
  ExpectSixtySixBooks(catalogue_, 23145, 7959);
  ScriptureStore store(catalogue_.prefixes);
  std::string book = "John";
  // Only the opening of the WEB's wording is checked.
  EXPECT_EQ(store.GetPassage(book, 3, 16.0).rfind("16 For God so loved the world, that he gave his only born Son", 0), 0u);
  book = "Genesis";
  EXPECT_EQ(store.GetPassage(book, 1, 1.0), "1 In the beginning, God created the heavens and the earth.");
  // The module's last verse carries a glossary after the book's end; the
  // chapter's last verse ends in its own line break and the lookup's.
  EXPECT_EQ(LookupReference("rev 22:21", store).passage,
            "21 The grace of the Lord Jesus Christ be with all the saints. Amen.\r\n\r\n");
  // The dictionaries are imported along with the text.
  EXPECT_GT(report_.topics, 5000u);
  EXPECT_GT(report_.names, 2000u);
}

// The deuterocanon has no place in the two testaments: it is left out and
// said so, and the title no longer promises it.
TEST_F(WebImport, DeuterocanonLeftOutOpenly) {
  EXPECT_EQ(catalogue_.title, "World English Bible ");
  const std::string summary = Summary(report_);
  // The summary names the 14 books left out, among them Tobit, and the count of their verses.
  EXPECT_NE(summary.find("Left out: 14 books outside the 66"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Tobit"), std::string::npos) << summary;
  EXPECT_NE(summary.find("6396 verses"), std::string::npos) << summary;
}

TEST_F(WebImport, SpeakersOfTheSongStayOutOfTheVerses) {
  ScriptureStore store(catalogue_.prefixes);
  // The verse must begin with its number and text, with the speaker label left out.
  EXPECT_EQ(LookupReference("song 1:2", store).passage.rfind("2 Let him kiss me", 0), 0u);
}

TEST_F(WebImport, EveryVerseAsTheSwordLibraryGivesIt) { ExpectSameVersesAsSword(catalogue_, "WEB", 31104); }

TEST_F(WebImport, PsalmTitlesOnTheirOwnLine) {
  ScriptureStore store(catalogue_.prefixes);
  EXPECT_EQ(LookupReference("ps 3", store).passage.rfind("CHAPTER 3\r\nA Psalm by David, when he fled from Absalom his son.\r\n1 Yahweh", 0), 0u);
  // More than 100 Psalm titles were moved to their own lines.
  EXPECT_GT(report_.psalmTitles, 100);
}

// The Spanish Bible, with its books named in Spanish.
// Shared with the lookups' suite below, so imported once.
constexpr BibleModule kReinaValera{"RV1909", "vl-import-rv1909",
                                   "the SWORD module RV1909 (sword-text-sparv) is not installed"};
using ReinaValeraImport = ImportedBible<kReinaValera>;

// The same verses keyed in all three Bibles, though the Reina-Valera's
// titles stand apart and the WEB numbers two more verses.
TEST_F(KjvImport, EveryChapterSplitsIntoItsVerseKeys) { EXPECT_EQ(ExpectEveryChapterSplitsIntoItsVerses(catalogue_), 31102); }
// 23145 plus 7959 make 31104.
TEST_F(WebImport, EveryChapterSplitsIntoItsVerseKeys) { EXPECT_EQ(ExpectEveryChapterSplitsIntoItsVerses(catalogue_), 23145 + 7959); }
TEST_F(ReinaValeraImport, EveryChapterSplitsIntoItsVerseKeys) {
  EXPECT_EQ(ExpectEveryChapterSplitsIntoItsVerses(catalogue_), 23145 + 7957);
}

TEST_F(ReinaValeraImport, BooksChaptersAndVerses) {
  EXPECT_EQ(catalogue_.title, "Reina Valera 1909 ");
  ExpectSixtySixBooks(catalogue_, 23145, 7957);
  EXPECT_EQ(report_.verses, 31102);
  // Both the unknown and the near character counts must be 0.
  EXPECT_EQ(report_.textUnknown + report_.textNear, 0u);
}

TEST_F(ReinaValeraImport, BookNamesInSpanishInTheCodePage) {
  const std::vector<BookRecord> ot = ReadMapFile(catalogue_.prefixes[0]);
  const std::vector<BookRecord> nt = ReadMapFile(catalogue_.prefixes[1]);
  ASSERT_EQ(ot.size(), 39u);
  ASSERT_EQ(nt.size(), 27u);
  // Names are compared in the code page. Rows are canonical and counted from 0, so row 10 of the
  // Old Testament is its eleventh book and row 3 of the New is its fourth.
  EXPECT_EQ(ListedName(ot[0]), "G\xE9nesis");
  EXPECT_EQ(ListedName(ot[1]), "\xC9xodo");
  EXPECT_EQ(ListedName(ot[10]), "1Reyes");
  EXPECT_EQ(ListedName(ot[21]), "Cantares");
  EXPECT_EQ(ListedName(nt[3]), "Juan");
  EXPECT_EQ(ListedName(nt[22]), "1Juan");
  EXPECT_EQ(ListedName(nt[26]), "Apocalipsis");
  EXPECT_TRUE(fs::is_regular_file(Folder() / "ot" / "G\xC3\xA9nesis.txt"));  // the file name in UTF-8
  // The report says the names are localised and gives the module's language.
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

// Derived from the Reina-Valera fixture, so the lookups share its single import and its SetUp.
class ReinaValeraLookup : public ReinaValeraImport, public ::testing::WithParamInterface<SpanishLookup> {};

TEST_P(ReinaValeraLookup, FindsThePassageByItsSpanishName) {
  ScriptureStore store(catalogue_.prefixes);
  // The typed text, heading and passage opening are all in the code page; the passage need only
  // begin as given.
  const LookupResult r = LookupReference(GetParam().typed, store);
  EXPECT_EQ(r.heading, GetParam().heading);
  EXPECT_EQ(r.passage.rfind(GetParam().passageStart, 0), 0u) << r.passage;
}

// Prefixes with and without accents, capital accents, joined numbered books, abbreviations, long
// forms and an ambiguous He, each looked up in the one import.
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
        SpanishLookup{"LastVerse", "apoc 22:21", "APOCALIPSIS 22:21", "21 La gracia de nuestro Se\xF1or Jesucristo"},
        SpanishLookup{"WithoutAccent", "Genesis 1:1", "G\xC9NESIS 1:1", "1 EN el principio"},
        SpanishLookup{"ExodusWithoutAccent", "Exodo 20:3", "\xC9XODO 20:3", "3 No tendr\xE1s dioses ajenos"},
        SpanishLookup{"IsaiahWithoutAccent", "Isaias 53:1", "ISA\xCD" "AS 53:1", "1 \xBFQUI\xC9N ha cre\xED" "do"},
        SpanishLookup{"NahumWithAccent", "Nah\xFAm 1:1", "NAHUM 1:1", "1 CARGA de N\xEDnive"},
        SpanishLookup{"NahumWithout", "Nahum 1:1", "NAHUM 1:1", "1 CARGA de N\xEDnive"},
        SpanishLookup{"AbbreviationGn", "Gn 1:1", "G\xC9NESIS 1:1", "1 EN el principio"},
        SpanishLookup{"AbbreviationLv", "Lv 1:1", "LEV\xCDTICO 1:1", "1 Y LLAM\xD3 Jehov\xE1 \xE1 Mois\xE9s"},
        SpanishLookup{"AbbreviationMt", "Mt 1:1", "MATEO 1:1", "1 LIBRO de la generaci\xF3n"},
        SpanishLookup{"AbbreviationMc", "Mc 1:1", "MARCOS 1:1", "1 PRINCIPIO del evangelio"},
        SpanishLookup{"AbbreviationJn", "Jn 3:16", "JUAN 3:16", "16 Porque de tal manera am\xF3 Dios al mundo"},
        SpanishLookup{"AbbreviationHch", "Hch 2:1", "HECHOS 2:1", "1 Y COMO se cumplieron"},
        SpanishLookup{"AbbreviationFirstCo", "1 Co 13:1", "1CORINTIOS 13:1", "1 SI yo hablase lenguas"},
        SpanishLookup{"AbbreviationFlp", "Flp 4:13", "FILIPENSES 4:13", "13 Todo lo puedo en Cristo"},
        SpanishLookup{"AbbreviationStg", "Stg 1:5", "SANTIAGO 1:5", "5 Y si alguno de vosotros"},
        SpanishLookup{"LongFormSanJuan", "San Juan 3:16", "JUAN 3:16", "16 Porque de tal manera am\xF3 Dios al mundo"},
        SpanishLookup{"LongFormActs", "Hechos de los Ap\xF3stoles 2:1", "HECHOS 2:1", "1 Y COMO se cumplieron"},
        SpanishLookup{"LongFormSongs", "Cantar de los Cantares 2:1", "CANTARES 2:1", "1 YO soy la rosa de Sar\xF3n"},
        SpanishLookup{"AmbiguousHeKeepsTheRulesBook", "He 2:1", "HECHOS 2:1", "1 Y COMO se cumplieron"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same 31102 verses as the KJV.
TEST_F(ReinaValeraImport, EveryVerseAsTheSwordLibraryGivesIt) { ExpectSameVersesAsSword(catalogue_, "RV1909", 31102); }

TEST_F(ReinaValeraImport, InsertionsPartedFromTheirWordsAndTitlesOnTheirOwnLine) {
  ScriptureStore store(catalogue_.prefixes);
  // Words beside a translators' insertion stay apart, and Psalm 23's title stands on its own line.
  EXPECT_NE(LookupReference("1co 13:1", store).passage.find("ser como metal"), std::string::npos);
  EXPECT_NE(LookupReference("gn 2:12", store).passage.find("all\xED tambi\xE9n bdelio"), std::string::npos);
  EXPECT_EQ(LookupReference("sal 23", store).passage.rfind("CHAPTER 23\r\nSalmo de David.\r\n1 JEHOV\xC1 es mi pastor", 0), 0u);
}

// Nave's and Strong's are English: the Spanish Bible gets them with its own
// book names, and its captions say the dictionaries' language.
TEST_F(ReinaValeraImport, EnglishDictionariesWithSpanishBookNames) {
  const std::vector<std::string> lines = Lines(catalogue_.wordDictionaryPath);
  ASSERT_GT(lines.size(), 5000u);
  // Both captions name the dictionaries' language, English.
  EXPECT_EQ(lines[0], "Topical Dictionary (English)");
  EXPECT_EQ(Lines(Folder() / catalogue_.namesDictionaryPath)[0], "Bible Names Dictionary (English)");
  std::set<std::string> references;
  for (const WordLine& entry : WordLines(lines)) references.insert(entry.references.begin(), entry.references.end());
  EXPECT_TRUE(references.count("Juan 3:16"));
  EXPECT_TRUE(references.count("G\xE9nesis 1:1"));
  // The references use the Spanish book names; none keeps the English abbreviation.
  EXPECT_FALSE(references.count("Joh 3:16"));
  ScriptureStore store(catalogue_.prefixes);
  std::size_t failures = 0;
  for (const std::string& ref : references) {
    if (LookupReference(ref, store).passage.empty() && ++failures < 20) ADD_FAILURE() << "'" << ref << "' finds no passage";
  }
  EXPECT_EQ(failures, 0u);
  // 'Judges' is Jueces: a reference to it never opens Judas.
  const auto judges = LookUpDictionaryEntry(catalogue_.wordDictionaryPath, kWordDictionaryFormat, "ABDON");
  ASSERT_TRUE(judges.has_value());
  // ABDON's first reference must open Judges, whose heading begins JUECES 12.
  EXPECT_EQ(LookupReference(judges->references.front(), store).heading.rfind("JUECES 12", 0), 0u) << judges->references.front();
  EXPECT_NE(Summary(report_).find("Book names in the module's language (es)"), std::string::npos);
}

// A SWORD module made for the test: the same verse as verse 1 of each
// canonical book from first to last (1-66); none when first is past last.
void WriteFakeModule(const fs::path& swordFolder, const std::string& name, const std::string& language,
                     const std::string& verse, int first = 1, int last = 66) {
  // The module's data folder, with the trailing slash that RawText paths take.
  const std::string data = (swordFolder / "modules" / "texts" / "rawtext" / name).string() + "/";
  fs::create_directories(data);
  // createModule gives 0 when the module files were made; otherwise ASSERT leaves this function at
  // once.
  ASSERT_EQ(sword::RawText::createModule(data.c_str()), 0);
  {
    // The block ends the RawText object's life before the conf is written and the import opens the
    // module.
    sword::RawText module(data.c_str());
    sword::VerseKey key;
    for (int b = first; b <= last; ++b) {
      // Only verse 1:1 of each book gets the text. The other verses stay empty, which the encoding
      // test sees as "2 " after verse 1.
      key.setText((std::string(CanonBookNumbered(b)->osis) + " 1:1").c_str());
      module.setKey(key);
      module.setEntry(verse.c_str());
    }
  }
  fs::create_directories(swordFolder / "mods.d");
  // A minimal conf: a relative DataPath, the RawText driver, OSIS UTF-8 text and the given
  // language. The description becomes the Bible's title, as in "Fake fake ".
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
  // The import reads modules only from the fake library, where no dictionary module is installed.
  options.swordPath = sword.Path().string();
  const ImportReport report = Import(options);
  EXPECT_EQ(report.localizedNames, GetParam().localized);
  const Catalogue catalogue = LoadCatalogue(folder.Path().string());
  const std::vector<BookRecord> ot = ReadMapFile(catalogue.prefixes[0]);
  ASSERT_EQ(ot.size(), 39u);
  EXPECT_EQ(ListedName(ot[0]), GetParam().firstBook);
  // Nave's is not installed there: its caption only, saying its language.
  EXPECT_EQ(Lines(catalogue.wordDictionaryPath), std::vector<std::string>{"Topical Dictionary (English)"});
  ScriptureStore store(catalogue.prefixes);
  // The first book is found by its own listed name, and verse 1:1 ends in CR LF.
  EXPECT_EQ(LookupReference(GetParam().firstBook + " 1:1", store).passage, "1 En el principio\r\n");
}

// es-MX takes the Spanish names of its language. tlh has none, so the English names stay and
// nothing is localised.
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
  // With no dictionaries, the refusal can only come from the Bible text.
  options.dictionary.clear();
  options.names = false;
  options.swordPath = sword.Path().string();
  try {
    Import(options);
    FAIL() << "no error";
  } catch (const ImportError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
  }
  // A refused import leaves no folder behind.
  EXPECT_FALSE(fs::exists(folder.Path()));
}

// An empty verse for every book means the module holds no verse of the 66 books.
INSTANTIATE_TEST_SUITE_P(
    Modules, RefusedModule,
    ::testing::Values(RefusedCase{"NoVerse", "en", "", "has no verse of the 66 books"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A fake module imported quietly without dictionaries; its report.
ImportReport ImportFake(const fs::path& sword, const fs::path& folder, bool utf8 = false) {
  ImportOptions options = QuietImport(folder, "fake");
  options.dictionary.clear();
  options.names = false;
  // utf8 asks for UTF-8 even when the code page would do.
  options.utf8 = utf8;
  options.swordPath = sword.string();
  return Import(options);
}

struct EncodingCase {
  const char* name;
  std::string language;
  std::string verse;  // UTF-8, as the module holds it
  bool utf8Option;
  TextEncoding encoding;
  int book;                // canonical (1-66), Old Testament
  std::string bookName;    // in the folder's encoding
  std::string writtenVerse;  // the folder's bytes after "1 "
};
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class ModuleEncoding : public ::testing::TestWithParam<EncodingCase> {};

// The folder's encoding, its format file, a book's map record and file
// name, and the verse read back byte for byte.
TEST_P(ModuleEncoding, WritesTheFolderInTheEncodingItsTextAndNamesNeed) {
  const EncodingCase& c = GetParam();
  TempFolder sword("vl-import-fake-sword", TempFolder::Start::Absent);
  WriteFakeModule(sword.Path(), "fake", c.language, c.verse);
  TempFolder folder("vl-import-encoding", TempFolder::Start::Absent);
  const ImportReport report = ImportFake(sword.Path(), folder.Path(), c.utf8Option);
  EXPECT_EQ(report.encoding, c.encoding);
  const bool utf8 = c.encoding == TextEncoding::kUtf8;
  // format.txt exists only in UTF-8 folders. It holds the text FolderFormatText makes for the
  // module's language, or for en when the conf gives none.
  EXPECT_EQ(fs::exists(folder.Path() / "format.txt"), utf8);
  if (utf8) {
    EXPECT_EQ(ReadFile(folder.Path() / "format.txt"),
              FolderFormatText(TextEncoding::kUtf8, c.language.empty() ? "en" : c.language));
  }
  EXPECT_EQ(ReadFolderFormat(folder.Path().string()).encoding, c.encoding);
  // With all 66 books present, no books.txt is written.
  EXPECT_FALSE(fs::exists(folder.Path() / "books.txt"));
  const std::string map = ReadFile(folder.Path() / "ot" / "map.txt");
  // The map holds 39 records, each of a size that depends on the encoding.
  ASSERT_EQ(map.size(), 39 * BookRecordSize(c.encoding));
  // Canonical book 7, for example, starts 6 records in.
  const std::size_t at = static_cast<std::size_t>(c.book - 1) * BookRecordSize(c.encoding);
  // Only the record's name part is compared, that is, all but its last byte.
  const std::size_t nameBytes = BookRecordSize(c.encoding) - 1;
  EXPECT_EQ(map.substr(at, nameBytes), EncodeBookRecord(c.bookName, 0, c.encoding).substr(0, nameBytes));
  // A UTF-8 folder's file name is the book name itself; a code-page name is turned into UTF-8 for
  // the file name.
  const std::string fileName = utf8 ? c.bookName : cp1252::ToUtf8(c.bookName);
  const std::string book = ReadFile(folder.Path() / "ot" / (fileName + ".txt"));
  const std::string opening = "CHAPTER 1\r\n1 " + c.writtenVerse + "\r\n2 \r\n";
  EXPECT_EQ(book.substr(0, opening.size()), opening);
  // The catalogue starts with the conf's description plus a blank, in quotes, followed by ot and
  // nt.
  EXPECT_EQ(ReadFile(folder.Path() / "bible.dat").rfind("\"Fake fake \",ot\\,nt\\,", 0), 0u);
  // The summary mentions UTF-8 exactly when the folder is written in it.
  EXPECT_EQ(Summary(report).find("Written in UTF-8") != std::string::npos, utf8);
}

// 'Εν αρχή ην ο λόγος', 'Na počátku', 'В начале', with the Greek and Czech
// letters the code page lacks.
const std::string kGreek = "\xCE\x95\xCE\xBD \xE1\xBC\x80\xCF\x81\xCF\x87\xE1\xBF\x87 \xE1\xBC\xA6\xCE\xBD";
const std::string kCzech = "Na po\xC4\x8D\xC3\xA1tku stvo\xC5\x99il B\xC5\xAFh nebe a zemi.";
const std::string kRussian = "\xD0\x92 \xD0\xBD\xD0\xB0\xD1\x87\xD0\xB0\xD0\xBB\xD0\xB5";

// Spanish fits the code page. Greek, Czech or Russian text or names need UTF-8, and so does asking
// for it. A byte that is not valid UTF-8 comes out as a replacement character, as the last case's
// name says.
INSTANTIATE_TEST_SUITE_P(
    Modules, ModuleEncoding,
    ::testing::Values(
        EncodingCase{"SpanishStaysInTheCodePage", "es", "En el principio", false, TextEncoding::kWindows1252, 1,
                     "G\xE9nesis", "En el principio"},
        EncodingCase{"GreekTextWithEnglishNames", "", kGreek, false, TextEncoding::kUtf8, 1, "Genesis", kGreek},
        // Czech book names ('Soudc\u016F') have letters the code page lacks.
        EncodingCase{"CzechBookNames", "cs", "Na za\xC4\x8D\xC3\xA1tku", false, TextEncoding::kUtf8, 7,
                     "Soudc\xC5\xAF", "Na za\xC4\x8D\xC3\xA1tku"},
        EncodingCase{"CzechTextUnderEnglishNames", "en", kCzech, false, TextEncoding::kUtf8, 1, "Genesis", kCzech},
        // 'Бытие'.
        EncodingCase{"RussianNamesAndText", "ru", kRussian, false, TextEncoding::kUtf8, 1,
                     "\xD0\x91\xD1\x8B\xD1\x82\xD0\xB8\xD0\xB5", kRussian},
        EncodingCase{"EnglishAskedForInUtf8", "en", "In the beginning", true, TextEncoding::kUtf8, 1, "Genesis",
                     "In the beginning"},
        EncodingCase{"InvalidBytesAsReplacementCharacters", "", kGreek + " \xFF", false, TextEncoding::kUtf8, 1,
                     "Genesis", kGreek + " \xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SomeBooksCase {
  const char* name;
  int first, last;  // canonical books the module holds
  // The canonical books expected in each testament's map, Old Testament first.
  std::array<std::vector<int>, 2> rows;
  std::string said;
};
void PrintTo(const SomeBooksCase& c, std::ostream* os) { *os << c.name; }

class SomeBooks : public ::testing::TestWithParam<SomeBooksCase> {};

std::vector<int> Books(int first, int last) {
  std::vector<int> books;
  for (int b = first; b <= last; ++b) books.push_back(b);
  return books;
}

TEST_P(SomeBooks, WritesTheBooksItHasAndListsThem) {
  const SomeBooksCase& c = GetParam();
  TempFolder sword("vl-import-fake-sword", TempFolder::Start::Absent);
  WriteFakeModule(sword.Path(), "fake", "en", "In the beginning", c.first, c.last);
  TempFolder folder("vl-import-some-books", TempFolder::Start::Absent);
  const ImportReport report = ImportFake(sword.Path(), folder.Path());
  // The report counts the books the module holds, and the summary says which part of the 66 they
  // are.
  EXPECT_EQ(report.books, c.last - c.first + 1);
  EXPECT_NE(Summary(report).find(c.said), std::string::npos) << Summary(report);
  const std::string books = ReadFile(folder.Path() / "books.txt");
  // books.txt lists the rows and parses back to exactly the books the module holds.
  EXPECT_EQ(books, BooksFileText(c.rows));
  EXPECT_EQ(ParseBooksFile(books).Books(), Books(c.first, c.last));
  const Catalogue catalogue = LoadCatalogue(folder.Path().string());
  for (int t = 0; t < 2; ++t) {
    const auto& rows = c.rows[static_cast<std::size_t>(t)];
    const std::vector<BookRecord> records = ReadMapFile(catalogue.prefixes[static_cast<std::size_t>(t)]);
    ASSERT_EQ(records.size(), rows.size());
    // The map holds one code-page record per book present and none for the others.
    EXPECT_EQ(ReadFile(folder.Path() / (t == 0 ? "ot" : "nt") / "map.txt").size(), rows.size() * kBookRecordSize);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::string name(CanonBookNumbered(rows[r])->dataName);
      EXPECT_EQ(ListedName(records[r]), name);
      const std::string opening = "CHAPTER 1\r\n1 In the beginning\r\n2 ";
      // Each book file opens with chapter 1, the verse, and an empty verse 2.
      EXPECT_EQ(ReadFile(folder.Path() / (t == 0 ? "ot" : "nt") / (name + ".txt")).substr(0, opening.size()), opening);
    }
  }
}

// Books 40 to 66 make the New Testament only and 1 to 39 the Old. Genesis alone, or books 39 and
// 40 across both testaments, are counted against the 66.
INSTANTIATE_TEST_SUITE_P(
    Modules, SomeBooks,
    ::testing::Values(SomeBooksCase{"NewTestamentOnly", 40, 66, {{{}, Books(40, 66)}}, "27 books (New Testament only)"},
                      SomeBooksCase{"OldTestamentOnly", 1, 39, {{Books(1, 39), {}}}, "39 books (Old Testament only)"},
                      SomeBooksCase{"GenesisOnly", 1, 1, {{{1}, {}}}, "1 book of the 66,"},
                      SomeBooksCase{"AcrossTheTestaments", 39, 40, {{{39}, {40}}}, "2 books of the 66,"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the reader's "Add a Bible" reads from the tool is every installed module.
TEST(Import, ToolListsTheModulesAsTheReaderParsesThem) {
  // popen reads what the tool prints for --list; pclose must report exit status 0.
  std::FILE* pipe = ::popen("'" VERSALUME_IMPORT_TOOL "' --list", "r");
  ASSERT_TRUE(pipe);
  std::string listing;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) listing.append(buffer, n);
  ASSERT_EQ(::pclose(pipe), 0);
  std::vector<std::string> listed, installed;
  // Each module's four fields, joined by bars and in order, must match the library's own list.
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
    // Importing a module the library does not have must throw before the folder is made.
    Import(QuietImport(folder.Path(), "NoSuchBible"));
    FAIL() << "no error";
  } catch (const ImportError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("NoSuchBible"), std::string::npos) << message;
    EXPECT_NE(message.find("not installed"), std::string::npos) << message;
    // The message lists the installed modules; KJV is looked for only when it is installed.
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
  // With a bible.dat in place and no force, the import throws and writes no ot folder.
  EXPECT_THROW(Import(QuietImport(folder.Path(), "KJV")), ImportError);
  EXPECT_FALSE(fs::exists(folder.Path() / "ot"));
}

// The tool run on a folder of the user's files that holds no catalogue, with
// and without --force: it stops before writing, names what is in its way,
// and every file stays byte for byte.
TEST(Import, ToolLeavesAFolderOfTheUsersFilesAlone) {
  // Made means the folder exists; its Write and Read helpers work on paths relative to it.
  TempFolder folder("vl-import-users", TempFolder::Start::Made);
  const std::vector<std::pair<std::string, std::string>> files{
      {"ot/Psalms notes.txt", "my notes"}, {"nt/Letters.txt", "my letters"}, {"dictionary.txt", "my words"},
      {"names.txt", "my names"},         {"units.rtf", "{\\rtf1 my units}"}};
  for (const auto& [relative, bytes] : files) folder.Write(relative, bytes);
  // Runs once plain and once with --force; SCOPED_TRACE marks which run a failure belongs to.
  for (const char* force : {"", " --force"}) {
    SCOPED_TRACE(force);
    const std::string command = std::string("'" VERSALUME_IMPORT_TOOL "' --quiet --module KJV") + force + " '" +
                                folder.Path().string() + "' 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string said;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) said.append(buffer, n);
    // The tool must exit with a failure status, name all five entries in its way, and create no
    // bible.dat.
    EXPECT_NE(::pclose(pipe), 0);
    EXPECT_NE(said.find("ot, nt, dictionary.txt, names.txt, units.rtf"), std::string::npos) << said;
    for (const auto& [relative, bytes] : files) EXPECT_EQ(folder.Read(relative), bytes) << relative;
    EXPECT_FALSE(fs::exists(folder.Path() / "bible.dat"));
  }
}

}  // namespace
}  // namespace vl::import
