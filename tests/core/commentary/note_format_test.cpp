/*
 * Checks the text format of verse ranges and commentary notes. ParseVerseRanges must turn
 * "book.chapter.verse" parts into ranges, or give nullopt for any flaw, and FormatVerseRanges must
 * write them back. FormatNotes and ParseNotes must round-trip whole notes whatever line ends the
 * file has, with spans written as nested {b}, {i} and {r ...} marks. NotePlainText must drop the
 * marks. Damaged note text must throw an AppError that names the file and the line. StyledNote
 * builds the one rich note that most of these tests share.
 */
#include "core/commentary/note_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/app_error.h"

namespace vl {
namespace {

// The name becomes the test's name, and a nullopt expectation means the text must be refused as a
// whole.
struct RangesCase {
  const char* name;
  const char* text;
  std::optional<std::vector<VerseRange>> expected;
};

class VerseRangesTest : public ::testing::TestWithParam<RangesCase> {};

// The whole optional is compared, so a refusal and an empty list of ranges count as different
// results.
TEST_P(VerseRangesTest, Parses) { EXPECT_EQ(ParseVerseRanges(GetParam().text), GetParam().expected); }

// Keys are given as book, chapter and verse, in the order the texts write them ("43.3.16").
const VerseKey kJohn3_16{43, 3, 16};

// Verse 0 stands for a chapter's introduction and chapter 0 with verse 0 for a book's, but a verse
// under chapter 0 is refused. Books 0 and 67 fail, as do a range running backwards, a sign,
// trailing letters, a ';' with nothing after it, and the empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerseRangesTest,
    ::testing::Values(
        RangesCase{"single", "43.3.16", std::vector{VerseRange::Single(kJohn3_16)}},
        RangesCase{"range", "43.3.16-43.3.18", std::vector{VerseRange{kJohn3_16, {43, 3, 18}}}},
        RangesCase{"across_chapters", "1.1.31-1.2.3", std::vector{VerseRange{{1, 1, 31}, {1, 2, 3}}}},
        RangesCase{"several", "45.5.8;43.3.16", std::vector{VerseRange::Single({45, 5, 8}), VerseRange::Single(kJohn3_16)}},
        RangesCase{"chapter_introduction", "19.23.0", std::vector{VerseRange::Single({19, 23, 0})}},
        RangesCase{"book_introduction", "19.0.0", std::vector{VerseRange::Single({19, 0, 0})}},
        RangesCase{"verse_of_no_chapter", "19.0.3", std::nullopt},
        RangesCase{"backwards", "43.3.18-43.3.16", std::nullopt},
        RangesCase{"book_67", "67.1.1", std::nullopt},
        RangesCase{"book_0", "0.1.1", std::nullopt},
        RangesCase{"two_numbers", "43.3", std::nullopt},
        RangesCase{"sign", "43.-3.16", std::nullopt},
        RangesCase{"trailing_text", "43.3.16x", std::nullopt},
        RangesCase{"empty_part", "43.3.16;", std::nullopt},
        RangesCase{"empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Ranges are written in the given order, joined by ';', with a single verse written without a '-';
// parsing the output must give the same list.
TEST(VerseRangesTest, FormatsWhatItParses) {
  const std::vector<VerseRange> ranges{VerseRange::Single({45, 5, 8}), VerseRange{{1, 1, 31}, {1, 2, 3}}};
  EXPECT_EQ(FormatVerseRanges(ranges), "45.5.8;1.1.31-1.2.3");
  EXPECT_EQ(ParseVerseRanges(FormatVerseRanges(ranges)), ranges);
}

// Each span is text, italic, bold and an index into links, where -1 means no link. The item
// paragraph's level is 2.
CommentaryNote StyledNote() {
  CommentaryNote note;
  note.range = {kJohn3_16, {43, 3, 17}};
  note.links = {{{VerseRange::Single({45, 5, 8})}}, {{VerseRange{{40, 10, 6}, {40, 10, 6}}, VerseRange::Single({42, 15, 4})}}};
  note.paragraphs = {
      {ParagraphKind::Heading, 0, {{"EXPOSITION", false, true, -1}}},
      {ParagraphKind::Text,
       0,
       {{"perish", false, true, -1},
        {" (Greek {apollumi}) see ", false, false, -1},
        {"Rom 5:8", false, false, 0},
        {" and ", true, false, -1},
        {"Matthew ", true, false, 1},
        {"10:6", true, true, 1},
        {", Luke 15:4", false, false, 1}}},
      {ParagraphKind::Item, 2, {{"Creation (1:1-2:25)", false, false, -1}}},
  };
  return note;
}

TEST(NoteFormatTest, NotesComeBackAsTheyWereWritten) {
  CommentaryNote introduction;
  // Verse 0, a chapter introduction, must survive the round trip like any other note.
  introduction.range = VerseRange::Single({43, 3, 0});
  introduction.paragraphs = {{ParagraphKind::Text, 0, {{"Nicodemus comes by night.", false, false, -1}}}};
  const std::vector<CommentaryNote> notes{introduction, StyledNote()};
  const std::string text = FormatNotes(notes);
  // "3.txt" is only the name errors would use; on failure the written text is printed.
  EXPECT_EQ(ParseNotes(text, "3.txt"), notes) << text;
}

// A file saved by an editor with CR LF or CR ends reads as the LF one does.
TEST(NoteFormatTest, EveryLineEndReadsAlike) {
  const std::vector<CommentaryNote> notes{StyledNote()};
  const std::string text = FormatNotes(notes);
  // Each LF is replaced first by CR LF and then by a lone CR.
  for (const char* end : {"\r\n", "\r"}) {
    std::string changed;
    for (char c : text) {
      if (c == '\n') {
        changed += end;
      } else {
        changed += c;
      }
    }
    EXPECT_EQ(ParseNotes(changed, "3.txt"), notes) << changed;
  }
}

TEST(NoteFormatTest, WritesNestedMarksAndEscapedBraces) {
  const std::string text = FormatNotes({StyledNote()});
  // Bold becomes {b}...{/b} and the note's range its "@" header line.
  EXPECT_NE(text.find("@ 43.3.16-43.3.17\nh {b}EXPOSITION{/b}\n"), std::string::npos) << text;
  // Consecutive spans with the same link share one {r ...}{/r} around them, with {b} outside {i}.
  // Only the opening brace of text is doubled ("{{apollumi}"), and item level 2 is written as
  // "l2".
  EXPECT_NE(text.find("(Greek {{apollumi}) see {r 45.5.8}Rom 5:8{/r}{i} and {/i}{r 40.10.6;42.15.4}{i}Matthew "
                      "{/i}{b}{i}10:6{/i}{/b}, Luke 15:4{/r}\nl2 Creation"),
            std::string::npos)
      << text;
}

TEST(NoteFormatTest, PlainTextJoinsParagraphsAndIndentsItems) {
  // Paragraphs are joined by '\n' with no final line end, and braces appear single. The level-2
  // item begins with four spaces.
  EXPECT_EQ(NotePlainText(StyledNote()),
            "EXPOSITION\nperish (Greek {apollumi}) see Rom 5:8 and Matthew 10:6, Luke 15:4\n    Creation (1:1-2:25)");
}

struct DamageCase {
  const char* name;
  const char* text;
  // A piece of text that must appear somewhere in the error's description.
  const char* said;
};

class DamagedNotesTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedNotesTest, IsReportedWithItsLine) {
  try {
    ParseNotes(GetParam().text, "notes/43/3.txt");
    FAIL() << "read without complaint";
  } catch (const AppError& e) {
    // Every message must carry the file name passed to ParseNotes and the words "is damaged: line
    // ".
    EXPECT_NE(e.Description().find("notes/43/3.txt is damaged: line "), std::string::npos) << e.Description();
    EXPECT_NE(e.Description().find(GetParam().said), std::string::npos) << e.Description();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedNotesTest,
                         ::testing::Values(DamageCase{"text_before_note", "p text\n", "line 1 comes before any note"},
                                           DamageCase{"bad_verses", "@ 43.3\np a\n", "line 1 names no verses"},
                                           DamageCase{"unknown_kind", "@ 43.3.1\nq a\n", "line 2 is of no known kind"},
                                           DamageCase{"level_zero_item", "@ 43.3.1\nl0 a\n", "line 2 is of no known kind"},
                                           DamageCase{"unclosed_brace", "@ 43.3.1\np a {i\n", "unclosed '{'"},
                                           DamageCase{"unknown_mark", "@ 43.3.1\np a {u}b\n", "unknown mark {u}"},
                                           DamageCase{"bad_reference", "@ 43.3.1\n\np {r 43.x}a{/r}\n",
                                                      "line 3 cites a reference"},
                                           DamageCase{"no_text", "@ 43.3.1\np\n", "line 2 has no text"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl
