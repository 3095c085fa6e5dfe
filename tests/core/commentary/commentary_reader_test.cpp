/*
 * Tests the commentary reader: its catalogue, the notes of a chapter in verse order after
 * introductions, notes overlapping verses and ranges across chapters and books, and the errors for
 * a misplaced note, an unreadable chapter file or a damaged catalogue.
 */
#include "core/commentary/commentary_reader.h"

#include <gtest/gtest.h>

#include "core/commentary/note_format.h"
#include "core/text/app_error.h"
#include "odd_files.h"
#include "temp_folder.h"

namespace vl {
namespace {

// A commentary on Psalms 1 and 23 and on John 3, its notes written out of
// order where the files allow it.
class CommentaryReaderTest : public ::testing::Test {
 protected:
  // The unknown key later= is tolerated; books 19 and 43 are covered.
  void SetUp() override {
    folder_.Write("commentary.dat",
                  "versalume commentary 1\ntitle=Test Notes\nmodule=Test\nnotes=7\nbooks=19 43\nlater=ignored\n");
    // Verse 0 keys are introductions: 19.0.0 the book's, 19.1.0 the chapter's.
    folder_.Write("notes/19/0.txt", "@ 19.0.0\np Preface.\n");
    folder_.Write("notes/19/1.txt", "@ 19.1.0\np Psalm one.\n@ 19.1.1\np Blessed.\n");
    folder_.Write("notes/19/23.txt", "@ 19.23.1-19.23.6\np The whole psalm.\n");
    // Out of verse order: 16, then 3-5, then 36.
    folder_.Write("notes/43/3.txt", "@ 43.3.16\np Loved.\n@ 43.3.3-43.3.5\np Born again.\n@ 43.3.36\np Last.\n");
  }

  // Compares notes by their plain text only.
  static std::vector<std::string> TextsOf(const std::vector<CommentaryNote>& notes) {
    std::vector<std::string> texts;
    for (const CommentaryNote& note : notes) texts.push_back(NotePlainText(note));
    return texts;
  }

  TempFolder folder_{"commentary"};
};

using Texts = std::vector<std::string>;

TEST_F(CommentaryReaderTest, ReadsTheCatalogue) {
  const CommentaryReader reader(folder_.Path().string());
  EXPECT_EQ(reader.Catalogue(), (CommentaryCatalogue{"Test Notes", "Test", 7, {19, 43}}));
  EXPECT_TRUE(reader.CoversBook(19));
  EXPECT_TRUE(reader.CoversBook(43));
  EXPECT_FALSE(reader.CoversBook(1));
  EXPECT_FALSE(reader.CoversBook(42));
}

TEST_F(CommentaryReaderTest, ChapterNotesComeInVerseOrderAfterTheIntroductions) {
  const CommentaryReader reader(folder_.Path().string());
  // Chapter 1 carries the book's introduction first, then the chapter's, then its verses.
  EXPECT_EQ(TextsOf(reader.NotesOfChapter(19, 1)), (Texts{"Preface.", "Psalm one.", "Blessed."}));
  EXPECT_EQ(TextsOf(reader.NotesOfChapter(19, 23)), Texts{"The whole psalm."});
  // Sorted by first verse: 3 before 16 before 36, whatever the file's order.
  EXPECT_EQ(TextsOf(reader.NotesOfChapter(43, 3)), (Texts{"Born again.", "Loved.", "Last."}));
  EXPECT_TRUE(reader.NotesOfChapter(19, 2).empty());
  EXPECT_TRUE(reader.NotesOfChapter(43, 1).empty()) << "the book's introduction belongs to a book with one";
  EXPECT_TRUE(reader.NotesOfChapter(1, 1).empty());
}

TEST_F(CommentaryReaderTest, VerseNotesAreThoseOverlappingTheRange) {
  const CommentaryReader reader(folder_.Path().string());
  // A range note answers any verse inside it: 4 lies in 1-6.
  EXPECT_EQ(TextsOf(reader.NotesOfVerse({19, 23, 4})), Texts{"The whole psalm."});
  EXPECT_EQ(TextsOf(reader.NotesOfVerse({43, 3, 5})), Texts{"Born again."});
  EXPECT_TRUE(reader.NotesOfVerse({43, 3, 6}).empty());
  EXPECT_EQ(TextsOf(reader.NotesOfVerses({{43, 3, 5}, {43, 3, 16}})), (Texts{"Born again.", "Loved."}));
  // The introductions at verse 0 are left out of a verse range.
  EXPECT_EQ(TextsOf(reader.NotesOfVerses({{19, 1, 1}, {19, 1, 1}})), Texts{"Blessed."}) << "introductions left out";
}

TEST_F(CommentaryReaderTest, VerseRangesReachAcrossChaptersAndBooks) {
  const CommentaryReader reader(folder_.Path().string());
  // Psalms 1:3 to 30:1 reaches Psalm 23's note.
  EXPECT_EQ(TextsOf(reader.NotesOfVerses({{19, 1, 3}, {19, 30, 1}})), Texts{"The whole psalm."});
  // From Psalms into John up to 3:4, which overlaps 3:3-5 but not 3:16.
  EXPECT_EQ(TextsOf(reader.NotesOfVerses({{19, 150, 1}, {43, 3, 4}})), Texts{"Born again."});
}

TEST_F(CommentaryReaderTest, ANoteOutsideItsFileIsReported) {
  // A note keyed to chapter 4 written in chapter 3's file.
  folder_.Write("notes/43/3.txt", "@ 43.4.1\np Misplaced.\n");
  const CommentaryReader reader(folder_.Path().string());
  try {
    reader.NotesOfChapter(43, 3);
    FAIL() << "read without complaint";
  } catch (const AppError& e) {
    EXPECT_NE(e.Description().find("43.4.1, which is not in its chapter"), std::string::npos) << e.Description();
  }
}

// A chapter file that is no file to read is said to be so, however the
// notes are asked for; the other chapters still read.
class UnreadableChapterTest : public CommentaryReaderTest, public ::testing::WithParamInterface<test::OddFileCase> {};

TEST_P(UnreadableChapterTest, IsSaidToBeUnreadableAndWhy) {
  // Running as root, permissions do not stop a read, so such cases cannot be shown.
  if (!test::CanShow(GetParam().kind)) GTEST_SKIP() << "root reads any file";
  const std::string path = folder_ / "notes/43/3.txt";
  test::MakeOddFile(GetParam().kind, path);
  const CommentaryReader reader(folder_.Path().string());
  const std::string said = "The commentary file " + path + " cannot be read: " + GetParam().why + ".";
  // The three ways of asking all reach the same file and must report it alike.
  for (const auto& read : {+[](const CommentaryReader& r) { r.NotesOfChapter(43, 3); },
                           +[](const CommentaryReader& r) { r.NotesOfVerse({43, 3, 16}); },
                           +[](const CommentaryReader& r) { r.NotesOfVerses({{43, 2, 1}, {43, 4, 1}}); }}) {
    try {
      read(reader);
      ADD_FAILURE() << "read without complaint";
    } catch (const AppError& e) {
      EXPECT_EQ(e.Number(), GetParam().number);
      EXPECT_EQ(e.Description(), said);
    }
  }
  // The damage stays with one file.
  EXPECT_EQ(TextsOf(reader.NotesOfChapter(19, 1)), (Texts{"Preface.", "Psalm one.", "Blessed."}));
}

INSTANTIATE_TEST_SUITE_P(OddFiles, UnreadableChapterTest, ::testing::ValuesIn(test::OddFileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct CatalogueCase {
  const char* name;
  // A null text means no catalogue file is written.
  const char* text;  // nullptr: no catalogue at all
  int number;
  const char* said;
};

class DamagedCatalogueTest : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(DamagedCatalogueTest, IsReported) {
  TempFolder folder("commentary");
  if (GetParam().text) folder.Write("commentary.dat", GetParam().text);
  try {
    CommentaryReader reader(folder.Path().string());
    FAIL() << "read without complaint";
  } catch (const AppError& e) {
    EXPECT_EQ(e.Number(), GetParam().number);
    // The path is added because a missing file is named only by its path.
    const std::string said = e.Description() + " " + e.Path();  // a missing file is named by its path
    EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedCatalogueTest,
    ::testing::Values(CatalogueCase{"missing", nullptr, err::FileNotFound, "commentary.dat"},
                      CatalogueCase{"a_bible_catalogue", "\"KJV \",ot\\,nt\\,d,n,u\r\n", err::BadFileNameOrNumber,
                                    "is not a commentary catalogue"},
                      CatalogueCase{"newer_version", "versalume commentary 2\nnotes=1\n", err::BadFileNameOrNumber,
                                    "is of version 2, which this reader cannot read"},
                      CatalogueCase{"no_count", "versalume commentary 1\ntitle=T\n", err::BadFileNameOrNumber,
                                    "gives no count of notes"},
                      CatalogueCase{"books_out_of_order", "versalume commentary 1\nnotes=1\nbooks=43 19\n",
                                    err::BadFileNameOrNumber, "names books it cannot have"},
                      CatalogueCase{"book_67", "versalume commentary 1\nnotes=1\nbooks=67\n", err::BadFileNameOrNumber,
                                    "names books it cannot have"},
                      CatalogueCase{"line_without_key", "versalume commentary 1\nnotes=1\nbooks\n",
                                    err::BadFileNameOrNumber, "has a line without '='"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommentaryCatalogueTest, ReadsWhatItWrites) {
  // A catalogue survives being written and read back.
  const CommentaryCatalogue catalogue{"C. H. Spurgeon's Treasury of David", "TDavid", 301, {19}};
  EXPECT_EQ(ParseCommentaryCatalogue(FormatCommentaryCatalogue(catalogue), "here"), catalogue);
}

}  // namespace
}  // namespace vl
