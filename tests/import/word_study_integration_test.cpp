// Imports the installed King James Version with its Strong's numbers and
// again without them, then checks the word study against the module as the
// SWORD library itself reads it.
#include <gtest/gtest.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#include "core/canon/verse_key.h"
#include "core/session/catalogue.h"
#include "core/text/code_page.h"
#include "core/wordstudy/concordance.h"
#include "core/wordstudy/lexicon.h"
#include "core/wordstudy/verse_lines.h"
#include "core/wordstudy/verse_words.h"
#include "core/wordstudy/word_tags.h"
#include "core/canon/canon_books.h"
#include "import/importer.h"
#include "import/sword_library.h"
#include "import/verse_text.h"
#include "temp_folder.h"

namespace vl::import {
namespace {

namespace fs = std::filesystem;

// Imports the installed KJV twice, once with the word study and once without, into folders shared
// by every test of the suite. SetUpTestSuite runs once. If any of the three modules is missing, it
// returns with tagged_ left null, and SetUp then skips each test.
class KjvWordStudy : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SwordLibrary library;
    const auto kjv = library.Find("KJV", kBibleType);
    if (!kjv || !library.Find("StrongsHebrew") || !library.Find("StrongsGreek")) return;
    module_ = kjv->name;
    tagged_ = std::make_unique<TempFolder>("vl-words-kjv", TempFolder::Start::Absent);
    plain_ = std::make_unique<TempFolder>("vl-words-plain", TempFolder::Start::Absent);
    // Only the tagged import's report is kept; the plain import serves only the byte-for-byte
    // comparison.
    report_ = Import(tagged_->Path(), true);
    Import(plain_->Path(), false);
    // The tags and the lexicon are read once from the tagged folder; SetUp asserts that both
    // loaded before any test uses them.
    tags_ = WordTags::Open(tagged_->Path().string());
    lexicon_ = Lexicon::Open(tagged_->Path().string());
  }
  static void TearDownTestSuite() {
    // Resetting the folders here removes them when the suite ends rather than at static
    // destruction.
    tagged_.reset();
    plain_.reset();
  }
  void SetUp() override {
    if (!tagged_) GTEST_SKIP() << "the SWORD modules KJV, StrongsHebrew and StrongsGreek are not installed";
    ASSERT_TRUE(tags_.has_value());
    ASSERT_TRUE(lexicon_.has_value());
  }

  // Runs a full quiet import of the KJV into the folder, with the word study on or off; the
  // progress text goes to a stream that is then dropped.
  static ImportReport Import(const fs::path& folder, bool wordStudy) {
    ImportOptions options;
    options.outDir = folder;
    options.module = "KJV";
    options.quiet = true;
    options.wordStudy = wordStudy;
    std::ostringstream progress;
    return RunImport(options, progress);
  }

  // The verse's words as the chapter file writes them, with their numbers.
  static std::vector<VerseWord> WordsOf(const VerseKey& key, std::string& line) {
    // The catalogue is loaded again on each call, and the line read through its prefixes is the
    // one the word offsets index.
    line = ReadVerseLines(LoadCatalogue(tagged_->Path().string()).prefixes, {key}).front();
    return WordsOfVerse(line, tags_->Words(key));
  }

  // The inline statics are shared by every test of the suite without definitions outside the
  // class.
  static inline std::string module_;
  static inline std::unique_ptr<TempFolder> tagged_, plain_;
  static inline ImportReport report_;
  static inline std::optional<WordTags> tags_;
  static inline std::optional<Lexicon> lexicon_;
};

// Relative paths with forward slashes, sorted, so two folders' listings compare equal whatever
// order the directory walk gives.
std::vector<std::string> FilesBelow(const fs::path& root) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST_F(KjvWordStudy, EveryOtherFileIsByteForByteAnImportWithoutTags) {
  const std::vector<std::string> plain = FilesBelow(plain_->Path());
  std::vector<std::string> tagged = FilesBelow(tagged_->Path());
  EXPECT_EQ(std::count(tagged.begin(), tagged.end(), std::string(kWordTagsFile)), 1);
  EXPECT_EQ(std::count(tagged.begin(), tagged.end(), std::string(kLexiconFile)), 1);
  // Everything under wordstudy/ is removed from the tagged listing, and what remains must match
  // the plain listing exactly; more than 66 files means more than one per book.
  std::erase_if(tagged, [](const std::string& f) { return f.rfind("wordstudy/", 0) == 0; });
  ASSERT_EQ(tagged, plain);
  EXPECT_GT(plain.size(), 66u);
  for (const std::string& file : plain) {
    // The import's own list of what it wrote names the word study's files too.
    if (file == ".versalume-import") continue;
    EXPECT_TRUE(tagged_->Read(file) == plain_->Read(file)) << file;
  }
}

struct WordCase {
  const char* name;
  VerseKey key;
  const char* word;
  std::vector<std::string> numbers;
};

class KjvWord : public KjvWordStudy, public testing::WithParamInterface<WordCase> {};

// Takes the first word of the verse whose text in the line equals the expected word.
TEST_P(KjvWord, CarriesItsNumber) {
  std::string line;
  const std::vector<VerseWord> words = WordsOf(GetParam().key, line);
  const auto found = std::find_if(words.begin(), words.end(), [&](const VerseWord& w) {
    return line.substr(w.start, w.length) == GetParam().word;
  });
  ASSERT_NE(found, words.end()) << line;
  std::vector<std::string> numbers;
  for (const StrongsNumber& n : found->numbers) numbers.push_back(n.ToString());
  EXPECT_EQ(numbers, GetParam().numbers) << line;
  // The caret anywhere in the word finds it.
  EXPECT_EQ(WordAt(words, found->start + found->length / 2), &*found);
}

// The keys number books in canon order, so 43 is John, 1 Genesis, 19 Psalms and 66 Revelation, as
// the case names show.
INSTANTIATE_TEST_SUITE_P(Verses, KjvWord,
                         testing::Values(WordCase{"John3v16Loved", {43, 3, 16}, "loved", {"G25"}},
                                         WordCase{"Genesis1v1God", {1, 1, 1}, "God", {"H430"}},
                                         WordCase{"Genesis1v1Beginning", {1, 1, 1}, "beginning", {"H7225"}},
                                         WordCase{"Psalm3v1DivineName", {19, 3, 1}, "LORD", {"H3068"}},
                                         WordCase{"Revelation22v21Amen", {66, 22, 21}, "Amen", {"G281"}}),
                         [](const auto& info) { return info.param.name; });

// In John 21:15–17, every word whose upper-cased text begins with LOVE is collected with its
// numbers, and each verse's list must equal its row of expected.
TEST_F(KjvWordStudy, JohnTwentyOneTellsTheTwoVerbsForLoveApart) {
  struct Love {
    std::string word;
    std::vector<StrongsNumber> numbers;
    bool operator==(const Love&) const = default;
  };
  const std::vector<std::vector<Love>> expected{
      {{"lovest thou", {{'G', 25}}}, {"love", {{'G', 5368}}}},
      {{"lovest thou", {{'G', 25}}}, {"love", {{'G', 5368}}}},
      // The module tags only 'thou' of the second 'Lovest thou' in verse 17.
      {{"lovest thou", {{'G', 5368}}}, {"Lovest", {}}, {"love", {{'G', 5368}}}}};
  for (int verse = 15; verse <= 17; ++verse) {
    std::string line;
    std::vector<Love> loves;
    for (const VerseWord& w : WordsOf({43, 21, verse}, line)) {
      const std::string text = line.substr(w.start, w.length);
      // Upper works on the code-page text of the line; a find result of 0 means the word begins
      // with LOVE.
      if (cp1252::Upper(text).find("LOVE") == 0) loves.push_back({text, w.numbers});
    }
    EXPECT_TRUE(loves == expected[static_cast<std::size_t>(verse - 15)]) << "John 21:" << verse << ": " << line;
  }
}

// Builds the concordance of H430. Occurrences may exceed verses because one verse can hold several
// tags. The per-book verse counts must add up to the total. The first book must be Genesis and no
// book may lie past the Old Testament.
TEST_F(KjvWordStudy, ElohimIsInOverTwoThousandVerses) {
  const Concordance god = BuildConcordance(*tags_, {'H', 430});
  EXPECT_GE(god.verses.size(), 2000u);
  EXPECT_GE(god.occurrences, god.verses.size());
  std::size_t verses = 0;
  for (const ConcordanceBook& b : god.books) verses += b.verses;
  EXPECT_EQ(verses, god.verses.size());
  ASSERT_FALSE(god.books.empty());
  EXPECT_EQ(god.books.front().book, 1);
  EXPECT_TRUE(std::all_of(god.books.begin(), god.books.end(), [](const auto& b) { return b.book <= kOldTestamentBooks; }));
}

// Verse by verse, each word SWORD finds a Strong's number on, with that
// number and that text, in the module's order.
TEST_F(KjvWordStudy, KeepsEveryTagOfTheModule) {
  // SWORD reads the module itself with Strong's numbers on and entry attributes on, so renderText
  // fills the "Word" attributes of each verse.
  sword::SWMgr mgr;
  mgr.setGlobalOption("Strong's Numbers", "On");
  sword::SWModule* module = mgr.getModule(module_.c_str());
  ASSERT_NE(module, nullptr);
  module->setProcessEntryAttributes(true);
  const std::string folder = tagged_->Path().string();
  const Catalogue catalogue = LoadCatalogue(folder);
  std::size_t moduleTags = 0, keptTags = 0, mismatches = 0;
  const auto canon = CanonBooks();
  for (std::size_t b = 0; b < canon.size(); ++b) {
    // Each book gets a fresh key from the module, with introductions off, placed at 1:1 of the
    // book's OSIS name, so the chapter and verse maxima are those of the book.
    std::unique_ptr<sword::SWKey> holder(module->createKey());
    auto* key = dynamic_cast<sword::VerseKey*>(holder.get());
    ASSERT_NE(key, nullptr);
    key->setIntros(false);
    key->setText((std::string(canon[b].osis) + " 1:1").c_str());
    std::vector<VerseKey> keys;
    std::vector<std::vector<std::pair<std::string, std::string>>> expected;
    for (int c = 1; c <= key->getChapterMax(); ++c) {
      key->setChapter(c);
      // The verse goes back to 1 before the new chapter's verse count is read.
      key->setVerse(1);
      for (int v = 1; v <= key->getVerseMax(); ++v) {
        key->setVerse(v);
        module->setKey(*key);
        module->renderText();
        std::vector<std::pair<std::string, std::string>> words;
        // A word can carry several lemmas, counted by PartCount, with one assumed when that
        // attribute is missing. Each Lemma.N that parses as a Strong's number gives one expected
        // number–text pair.
        for (const auto& [number, word] : module->getEntryAttributes()["Word"]) {
          const auto parts = word.find("PartCount");
          const int count = parts == word.end() ? 1 : std::atoi(parts->second.c_str());
          const auto text = word.find("Text");
          for (int p = 1; p <= count; ++p) {
            const auto lemma = word.find(("Lemma." + std::to_string(p)).c_str());
            if (lemma == word.end()) continue;
            const auto parsed = ParseStrongsNumber(lemma->second.c_str());
            if (!parsed) continue;
            // The chapter files write curly quotes straight.
            words.emplace_back(parsed->ToString(), StraightenQuotes(text == word.end() ? "" : text->second.c_str()));
          }
        }
        // Adds up every Strong's tag SWORD reports, for the totals compared at the end.
        moduleTags += words.size();
        keys.push_back({static_cast<int>(b + 1), c, v});
        expected.push_back(std::move(words));
      }
    }
    // All of the book's lines are read in one call, in the order of keys, so lines[i] belongs to
    // keys[i].
    const std::vector<std::string> lines = ReadVerseLines(catalogue.prefixes, keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      std::vector<std::pair<std::string, std::string>> kept;
      for (const TaggedWord& w : tags_->Words(keys[i])) {
        // A title's words are checked by number only: the chapter file writes no title.
        const std::string text = w.inTitle ? "" : cp1252::ToUtf8(std::string_view(lines[i]).substr(w.start, w.length));
        for (const StrongsNumber& n : w.numbers) kept.emplace_back(n.ToString(), text);
      }
      keptTags += kept.size();
      auto& want = expected[i];
      // Only positions present on both sides are normalised; a difference in length still fails
      // the comparison below.
      for (std::size_t k = 0; k < want.size() && k < kept.size(); ++k) {
        // Where the kept text is empty, as for a title's words, the expected text is cleared too,
        // so only the numbers compare.
        if (kept[k].second.empty()) want[k].second.clear();
        // The divine name is written in capitals where the module has 'Jah'.
        for (auto* word : {&want[k].second, &kept[k].second}) {
          // ASCII letters are upper-cased on both sides, so a difference in letter case alone is
          // no mismatch.
          std::transform(word->begin(), word->end(), word->begin(),
                         [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
        }
      }
      // Every differing verse is counted, because the increment runs only when the lists differ,
      // but only the first ten are reported.
      if (kept != want && ++mismatches <= 10) {
        ADD_FAILURE() << canon[b].osis << " " << keys[i].chapter << ":" << keys[i].verse << " differs: " << lines[i];
      }
    }
  }
  EXPECT_EQ(mismatches, 0u);
  // Every tag SWORD reports must be kept, the tags file and the import report must agree with that
  // count, and no tag may go unplaced.
  EXPECT_EQ(keptTags, moduleTags);
  EXPECT_EQ(tags_->TagCount(), moduleTags);
  EXPECT_EQ(report_.wordTags, moduleTags);
  EXPECT_EQ(report_.unplacedWordTags, 0u);
  EXPECT_GT(moduleTags, 300000u);
}

TEST_F(KjvWordStudy, LexiconHasBothDictionariesInTheirScriptsWithTheKjvsRenderings) {
  // H430 must carry its Hebrew lemma, transliteration, pronunciation and definition, and its most
  // frequent rendering "God" must occur more than 2000 times.
  const LexiconEntry* god = lexicon_->Find({'H', 430});
  ASSERT_NE(god, nullptr);
  EXPECT_EQ(god->lemma, "\xD7\x90\xD7\x9C\xD7\x94\xD7\x99\xD7\x9D");  // אלהים
  EXPECT_EQ(god->transliteration, "'\xC4\x95l\xC3\xB4h\xC3\xAEym");
  EXPECT_EQ(god->pronunciation, "el-o-heem'");
  EXPECT_EQ(god->definition.rfind("Plural of H433;", 0), 0u) << god->definition;
  ASSERT_FALSE(god->renderings.empty());
  EXPECT_EQ(god->renderings.front().text, "God");
  EXPECT_GT(god->renderings.front().count, 2000);
  const LexiconEntry* love = lexicon_->Find({'G', 25});
  ASSERT_NE(love, nullptr);
  EXPECT_EQ(love->lemma, "\xE1\xBC\x80\xCE\xB3\xCE\xB1\xCF\x80\xCE\xAC\xCF\x89");  // ἀγαπάω
  EXPECT_EQ(love->transliteration, "agap\xC3\xA1\xC5\x8D");
  ASSERT_FALSE(love->renderings.empty());
  EXPECT_EQ(love->renderings.front().text, "love");
  // Every number the text tags has its entry.
  for (const StrongsNumber& n : tags_->Numbers()) {
    // The loop stops at the first missing entry, so a broken lexicon gives one failure instead of
    // thousands.
    if (!lexicon_->Find(n)) {
      ADD_FAILURE() << n.ToString() << " has no entry";
      break;
    }
  }
  EXPECT_GT(lexicon_->Size(), 14000u);
  // The import report's count of lexicon entries must match the number of entries in the written
  // file.
  EXPECT_EQ(report_.lexiconEntries, lexicon_->Size());
}

}  // namespace
}  // namespace vl::import
