// Imports the installed commentaries (sword-comm-scofield, sword-comm-tdavid)
// into temporary folders and reads them back through the reader's own core,
// checked against what the SWORD library itself gives.
#include <gtest/gtest.h>
#include <rawcom.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "core/commentary/commentary_reader.h"
#include "core/commentary/note_format.h"
#include "core/canon/canon_books.h"
#include "import/data_folder.h"
#include "import/importer.h"
#include "import/markup.h"
#include "temp_folder.h"

namespace vl::import {
namespace {

namespace fs = std::filesystem;

// SWORD's own reading of a commentary: its entries as the module steps
// through them (consecutive links once), then the book and chapter
// introductions, which that stepping passes by; the plain text of each entry
// that has any.
struct ModuleNotes {
  // Ordered by canonical verse, so each verse keeps one text. A later write to the same key
  // replaces the earlier one.
  std::map<VerseKey, std::string> textByKey;  // the entry's canonical verse; verse 0 an introduction
};

// Runs of blanks are collapsed so that comparisons do not depend on spacing.
std::string SwordPlain(sword::SWModule& module) { return CollapseSpaces(module.stripText()); }

VerseKey Canonical(const sword::VerseKey& key) {
  // An OSIS book name the canon does not know becomes book 0.
  return {BookOfOsis(key.getOSISBookName()).value_or(0), key.getChapter(), key.getVerse()};
}

ModuleNotes ReadThroughSword(const std::string& name) {
  ModuleNotes notes;
  sword::SWMgr mgr;
  sword::SWModule* module = mgr.getModule(name.c_str());
  // An absent module gives empty notes, which the count test then rejects with its size check.
  if (!module) return notes;
  // With consecutive links skipped, a run of verses that share one entry is visited once.
  module->setSkipConsecutiveLinks(true);
  // Stepping starts at TOP and stops when popError reports an error, at the end. Entries with no
  // text are left out.
  for ((*module) = sword::TOP; !module->popError(); (*module)++) {
    const std::string text = SwordPlain(*module);
    if (!text.empty()) notes.textByKey[Canonical(*dynamic_cast<sword::VerseKey*>(module->getKey()))] = text;
  }
  // The key is made by the module, so it follows the module's own versification.
  std::unique_ptr<sword::SWKey> holder(module->createKey());
  auto* key = dynamic_cast<sword::VerseKey*>(holder.get());
  key->setIntros(true);
  // Intros are turned on and normalizing off, so chapter 0 and verse 0 stay as set instead of
  // rolling over to a real verse.
  key->setAutoNormalize(false);
  for (char testament = 1; testament <= 2; ++testament) {
    key->setTestament(testament);
    for (char book = 1; book <= key->getBookMax(); ++book) {
      key->setBook(book);
      // Chapter 0 holds the book introduction, and verse 0 of each later chapter holds that
      // chapter's introduction.
      for (int chapter = 0; chapter <= key->getChapterMax(); ++chapter) {
        key->setChapter(chapter);
        key->setVerse(0);
        module->setKey(*key);
        const std::string text = SwordPlain(*module);
        if (!text.empty()) notes.textByKey[Canonical(*key)] = text;
      }
    }
  }
  return notes;
}

// The entry's plain text as SWORD renders it, without the asterisks it puts
// around bold words.
std::string SwordText(const std::string& module, const char* key) {
  sword::SWMgr mgr;
  sword::SWModule* m = mgr.getModule(module.c_str());
  m->setKey(key);
  std::string text = m->stripText();
  std::erase(text, '*');
  return CollapseSpaces(text);
}

bool Installed(const std::string& name) {
  sword::SWMgr mgr;
  return mgr.getModule(name.c_str()) != nullptr;
}

ImportOptions CommentaryImport(const fs::path& folder, const std::string& module) {
  ImportOptions options;
  // Each import writes into its own folder, with progress output turned off.
  options.outDir = folder;
  options.module = module;
  options.quiet = true;
  return options;
}

// Each installed commentary imported once for all the tests.
class Commentaries : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Only installed modules get an entry in imports_, so Of returns nullptr for the others and
    // REQUIRE_IMPORTED skips those tests.
    for (const std::string name : {"Scofield", "TDavid"}) {
      if (!Installed(name)) continue;
      auto& imported = imports_[name];
      imported.folder = std::make_unique<TempFolder>("vl-commentary-" + name, TempFolder::Start::Absent);
      std::ostringstream progress;
      // The progress text is collected and thrown away. Only the report is kept for the tests.
      imported.report = RunImport(CommentaryImport(imported.folder->Path(), name), progress);
    }
  }
  // Clearing the map destroys each TempFolder once the whole suite has run.
  static void TearDownTestSuite() { imports_.clear(); }

  struct Imported {
    std::unique_ptr<TempFolder> folder;
    ImportReport report;
  };

  static const Imported* Of(const std::string& name) {
    const auto it = imports_.find(name);
    return it == imports_.end() ? nullptr : &it->second;
  }

  // The caller must have checked Of(name) first, since it is dereferenced here without a check.
  static CommentaryReader Reader(const std::string& name) { return CommentaryReader(Of(name)->folder->Path().string()); }

  // Every note the reader finds, chapter by chapter in the module's
  // versification.
  static std::vector<CommentaryNote> EveryNote(const CommentaryReader& reader) {
    std::vector<CommentaryNote> notes;
    sword::VerseKey key;
    for (const int book : reader.Catalogue().books) {
      // Setting the key to the book's first verse lets getChapterMax give that book's chapter
      // count.
      key.setText((std::string(CanonBookNumbered(book)->osis) + " 1:1").c_str());
      for (int chapter = 1; chapter <= key.getChapterMax(); ++chapter) {
        for (CommentaryNote& note : reader.NotesOfChapter(book, chapter)) notes.push_back(std::move(note));
      }
    }
    return notes;
  }

  static std::map<std::string, Imported> imports_;
};

std::map<std::string, Commentaries::Imported> Commentaries::imports_;

#define REQUIRE_IMPORTED(name) \
  if (!Of(name)) GTEST_SKIP() << "the SWORD module " << (name) << " is not installed"

class CommentaryNoteCounts : public Commentaries, public ::testing::WithParamInterface<const char*> {};

TEST_P(CommentaryNoteCounts, EveryNoteOfTheModuleIsKept) {
  const std::string name = GetParam();
  REQUIRE_IMPORTED(name);
  const ModuleNotes own = ReadThroughSword(name);
  // The module must yield more than 100 entries, so that an empty or failed reading cannot pass as
  // equal counts.
  ASSERT_GT(own.textByKey.size(), 100u);
  const CommentaryReader reader = Reader(name);
  // The catalogue, the import report and the notes read back chapter by chapter must all match
  // SWORD's entry count.
  EXPECT_EQ(reader.Catalogue().notes, own.textByKey.size());
  ASSERT_TRUE(Of(name)->report.commentary);
  EXPECT_EQ(Of(name)->report.commentary->notes, own.textByKey.size());
  const std::vector<CommentaryNote> notes = EveryNote(reader);
  EXPECT_EQ(notes.size(), own.textByKey.size()) << "the notes files hold what the catalogue counts";
  // Note by note, the characters are SWORD's own; only where blanks stand
  // beside markup differs (SWORD keeps one where a tag was), and the marks
  // each adds or drops: SWORD's asterisks round bold words, our bars between
  // the cells of a table row, the bare '&' of '&c.' that SWORD leaves out.
  auto unblanked = [](std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '*' || c == '|' || c == '&'; });
    return text;
  };
  std::size_t differing = 0;
  for (const CommentaryNote& note : notes) {
    // A note is matched to SWORD's entry by the first verse of its range.
    const auto it = own.textByKey.find(note.range.first);
    if (it == own.textByKey.end()) {
      ADD_FAILURE() << "no entry in the module at " << FormatVerseRanges({note.range});
      continue;
    }
    const std::string ours = unblanked(CollapseSpaces(NotePlainText(note)));
    // Every difference is counted, but only the first three are shown in detail.
    if (ours != unblanked(it->second) && ++differing <= 3) {
      std::size_t at = 0;
      const std::string sword = unblanked(it->second);
      while (at < ours.size() && at < sword.size() && ours[at] == sword[at]) ++at;
      ADD_FAILURE() << FormatVerseRanges({note.range}) << " differs at " << at << ":\n ours: "
                    << ours.substr(at > 40 ? at - 40 : 0, 120) << "\n SWORD: " << sword.substr(at > 40 ? at - 40 : 0, 120);
    }
  }
  EXPECT_EQ(differing, 0u);
}

INSTANTIATE_TEST_SUITE_P(Modules, CommentaryNoteCounts, ::testing::Values("Scofield", "TDavid"));

TEST_F(Commentaries, ScofieldOnJohn3_16BeginsAsTheModuleDoes) {
  REQUIRE_IMPORTED("Scofield");
  const std::vector<CommentaryNote> notes = Reader("Scofield").NotesOfVerse({43, 3, 16});
  ASSERT_EQ(notes.size(), 1u);
  const std::string own = SwordText("Scofield", "John 3:16");
  const std::string ours = CollapseSpaces(NotePlainText(notes[0]));
  EXPECT_TRUE(ours.starts_with("perish (Greek - "));
  EXPECT_EQ(ours.substr(0, 60), own.substr(0, 60));
  EXPECT_EQ(notes[0].paragraphs[0].spans[0], (NoteSpan{"perish", false, true, -1}));
}

TEST_F(Commentaries, ScofieldOnGenesis1BeginsAsTheModuleDoes) {
  REQUIRE_IMPORTED("Scofield");
  const std::vector<CommentaryNote> notes = Reader("Scofield").NotesOfChapter(1, 1);
  ASSERT_FALSE(notes.empty());
  // The note at Genesis 1:1 opens with a heading, and the text of that first note begins with the
  // book introduction.
  EXPECT_EQ(notes[0].range, VerseRange::Single({1, 1, 1}));
  EXPECT_EQ(notes[0].paragraphs[0].kind, ParagraphKind::Heading);
  const std::string ours = CollapseSpaces(NotePlainText(notes[0]));
  EXPECT_TRUE(ours.starts_with("Book Introduction - Genesis Read first chapter of Genesis GENESIS is the book of "
                               "beginnings."))
      << ours.substr(0, 200);
  EXPECT_EQ(ours.substr(0, 120), SwordText("Scofield", "Gen 1:1").substr(0, 120));
  // Its verses come in order after it.
  for (std::size_t i = 1; i < notes.size(); ++i) EXPECT_LE(notes[i - 1].range.first, notes[i].range.first);
}

TEST_F(Commentaries, TreasuryOfDavidCoversPsalm23AndNotJohn) {
  REQUIRE_IMPORTED("TDavid");
  const CommentaryReader reader = Reader("TDavid");
  // This module's catalogue holds book 19 only.
  EXPECT_EQ(reader.Catalogue().books, std::vector<int>{19});
  EXPECT_TRUE(reader.CoversBook(19));
  EXPECT_FALSE(reader.CoversBook(43));
  EXPECT_TRUE(reader.NotesOfChapter(43, 3).empty());
  const std::vector<CommentaryNote> psalm = reader.NotesOfChapter(19, 23);
  ASSERT_EQ(psalm.size(), 1u);
  EXPECT_EQ(NotePlainText(psalm[0]).substr(0, 17), "Psalm 23 OVERVIEW");
  // One exposition on the whole psalm: a lookup of any of its verses finds it.
  EXPECT_EQ(psalm[0].range, (VerseRange{{19, 23, 1}, {19, 23, 6}}));
  // A lookup of verse 4 returns the same single exposition that covers the whole psalm.
  EXPECT_EQ(reader.NotesOfVerse({19, 23, 4}), psalm);
  EXPECT_TRUE(Of("TDavid")->report.commentary->byChapter);
}

// Every link of 200 notes spread over both commentaries names verses that
// the SWORD library's own versification has, first to last.
TEST_F(Commentaries, ReferenceLinksOfSampledNotesResolveToPassages) {
  REQUIRE_IMPORTED("Scofield");
  REQUIRE_IMPORTED("TDavid");
  std::vector<CommentaryNote> sample;
  for (const std::string name : {"Scofield", "TDavid"}) {
    const std::vector<CommentaryNote> notes = EveryNote(Reader(name));
    const std::size_t wanted = name == "Scofield" ? 150 : 50;
    // The index i × size / wanted spreads the samples evenly from the start of each module's notes
    // to its end.
    for (std::size_t i = 0; i < wanted; ++i) sample.push_back(notes[i * notes.size() / wanted]);
  }
  ASSERT_EQ(sample.size(), 200u);
  std::size_t links = 0;
  sword::VerseKey key;
  // With normalizing off, an out-of-range chapter or verse is not rolled into the next book or
  // chapter, so the range checks below see it.
  key.setAutoNormalize(false);
  auto exists = [&](const VerseKey& verse) {
    key.setText((std::string(CanonBookNumbered(verse.book)->osis) + " 1:1").c_str());
    // The key is reset to the book's first verse so that getChapterMax and getVerseMax answer for
    // that book.
    if (verse.chapter < 1 || verse.chapter > key.getChapterMax()) return false;
    key.setChapter(verse.chapter);
    return verse.verse >= 1 && verse.verse <= key.getVerseMax();
  };
  for (const CommentaryNote& note : sample) {
    for (const NoteLink& link : note.links) {
      ++links;
      ASSERT_FALSE(link.targets.empty());
      for (const VerseRange& target : link.targets) {
        EXPECT_TRUE(exists(target.first) && exists(target.last) && target.first <= target.last)
            << FormatVerseRanges({target}) << " in the note on " << FormatVerseRanges({note.range});
      }
    }
  }
  EXPECT_GT(links, 300u);
  // Nearly every reference the modules cite becomes a link.
  for (const std::string name : {"Scofield", "TDavid"}) {
    const CommentaryReport& report = *Of(name)->report.commentary;
    // This holds only when links exceed 97% of references. For example, 970 links out of 1000
    // references fails, since 97000 is not greater than 97000.
    EXPECT_GT(report.links * 100, report.references * 97) << name << ": " << report.links << " of " << report.references;
  }
}

// A commentary module made for the test, keyed by verses.
void WriteCommentaryModule(const fs::path& swordFolder, const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& entries) {
  // The data path has a trailing slash, in the form RawCom's path arguments take here.
  const std::string data = (swordFolder / "modules" / "comments" / "rawcom" / name).string() + "/";
  fs::create_directories(data);
  // createModule returns 0 on success. The ASSERT ends this void helper on failure.
  ASSERT_EQ(sword::RawCom::createModule(data.c_str()), 0);
  {
    // The inner scope ends the RawCom object before the conf file is written.
    sword::RawCom module(data.c_str());
    sword::VerseKey key;
    for (const auto& [verse, text] : entries) {
      key.setText(verse.c_str());
      module.setKey(key);
      module.setEntry(text.c_str());
    }
  }
  fs::create_directories(swordFolder / "mods.d");
  // The conf file points SWORD at the rawcom data and declares it as OSIS in UTF-8.
  std::ofstream(swordFolder / "mods.d" / (name + ".conf"))
      << "[" << name << "]\nDataPath=./modules/comments/rawcom/" << name
      << "/\nModDrv=RawCom\nSourceType=OSIS\nEncoding=UTF-8\nLang=en\nDescription=Fake notes " << name << "\n";
}

struct EmptyCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> entries;
  const char* said;
};
void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }

class EmptyCommentary : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyCommentary, IsRefusedAndNothingIsWritten) {
  // The output folder must still be absent after a refused import.
  TempFolder sword("vl-commentary-sword", TempFolder::Start::Absent);
  WriteCommentaryModule(sword.Path(), "Hollow", GetParam().entries);
  TempFolder folder("vl-commentary-empty", TempFolder::Start::Absent);
  ImportOptions options = CommentaryImport(folder.Path(), "Hollow");
  // swordPath points the import at the temporary SWORD folder in place of the installed modules.
  options.swordPath = sword.Path().string();
  std::ostringstream progress;
  try {
    RunImport(options, progress);
    FAIL() << "imported";
  } catch (const ImportError& e) {
    // The refusal must be an ImportError whose message contains the phrase this case expects.
    EXPECT_NE(std::string(e.what()).find(GetParam().said), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(folder.Path()));
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyCommentary,
                         ::testing::Values(EmptyCase{"NoEntries", {}, "reads back empty through the SWORD library: it has no notes"},
                                           EmptyCase{"MarkupOnly",
                                                     {{"Gen 1:1", "<chapter n=\"1\"/> <div type=\"x-p\" sID=\"a\"/>"},
                                                      {"John 3:16", "<milestone type=\"x\"/>"}},
                                                     "its entries hold no text"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The installed Matthew Henry's Concise Commentary: SWORD reads most of the
// entries its index holds back empty.
TEST(InstalledEmptyCommentary, MatthewHenryIsRefused) {
  if (!Installed("MHCC")) GTEST_SKIP() << "the SWORD module MHCC (sword-comm-mhcc) is not installed";
  TempFolder folder("vl-commentary-mhcc", TempFolder::Start::Absent);
  std::ostringstream progress;
  try {
    RunImport(CommentaryImport(folder.Path(), "MHCC"), progress);
    FAIL() << "imported";
  } catch (const ImportError& e) {
    EXPECT_NE(std::string(e.what()).find("entries of the commentary module MHCC back empty"), std::string::npos)
        << e.what();
  }
  // A refused import leaves no output folder behind.
  EXPECT_FALSE(fs::exists(folder.Path()));
}

}  // namespace
}  // namespace vl::import
