/*
 * Tests exporting a notes store to text with one JSON record per line, and importing that text
 * into another store. Export writes a header line with format and version, then bookmarks,
 * highlights and notes, each sorted in canon order and named with English references, and finally
 * an end record. Import reads that text, merges it into the target store and returns a report
 * whose Summary() counts what was added, merged or already there. A damaged or cut file throws an
 * AppError whose message starts with the line number, and the target is left as it was.
 */
#include "core/notes/notes_exchange.h"

#include <gtest/gtest.h>

#include <string>

#include "core/notes/notes_store.h"
#include "core/text/app_error.h"
#include "temp_folder.h"

namespace vl {
namespace {

// A store with one of everything, in several books and with text that
// needs escaping.
void Fill(NotesStore& store) {
  // Three bookmarks: a single verse with a folder, a range with no folder, and a range across the
  // end of Genesis whose folder contains quotes that must be escaped.
  store.AddBookmark({VerseRange::Single({19, 23, 1}), "Comfort", "2021-05-06T07:08:09Z"});
  store.AddBookmark({{{43, 3, 16}, {43, 3, 18}}, "", "2022-01-01T00:00:00Z"});
  store.AddBookmark({{{1, 50, 26}, {2, 1, 1}}, "Joseph \"and\" sons", "2023-12-31T23:59:59Z"});
  // Three highlighted verses: two in Psalm 23 set in one call, and one in book 62.
  store.SetHighlight({{19, 23, 1}, {19, 23, 2}}, 4);
  store.SetHighlight({{62, 1, 9}}, 1);
  // This note holds a newline, quotes and a tab, all of which the export must escape.
  store.PutNote({VerseRange::Single({43, 3, 16}), "Line one\nLine two, with \"quotes\" and a tab\t",
                 "2022-02-02T02:02:02Z", "2022-03-03T03:03:03Z"});
  store.PutNote({{{22, 2, 1}, {22, 2, 3}}, "Ünïcödé ✓ 日本語", "2020-01-01T00:00:00Z", "2020-01-01T00:00:00Z"});
}

// Each test gets its own temporary folder with a store in subfolder a. Other stores go in sibling
// subfolders so that their files stay separate.
class NotesExchangeTest : public ::testing::Test {
 protected:
  TempFolder folder_{"notes-exchange"};
  NotesStore store_{folder_ / "a/notes.sqlite"};
};

TEST_F(NotesExchangeTest, ExportThenImportIntoAnEmptyStoreGivesTheSameFile) {
  Fill(store_);
  const std::string file = folder_ / "export.jsonl";
  ExportNotesToFile(store_, file);
  const std::string exported = folder_.Read("export.jsonl");
  // A bookmark that crosses the end of a book is written as one reference with both book names.
  EXPECT_NE(exported.find(R"({"bookmark":"Genesis 50:26-Exodus 1:1")"), std::string::npos) << exported;
  EXPECT_NE(exported.find(R"({"highlight":"1 John 1:9","colour":1})"), std::string::npos) << exported;

  NotesStore other(folder_ / "b/notes.sqlite");
  const NotesImportReport report = ImportNotesFromFile(other, file);
  EXPECT_EQ(report.bookmarks, 3);
  EXPECT_EQ(report.highlights, 3);
  EXPECT_EQ(report.notes, 2);
  EXPECT_EQ(report.Summary(), "Added 3 bookmarks, 3 highlights and 2 notes.");
  // Importing into an empty store and exporting again gives the same bytes, so dates and text
  // survive the round trip unchanged.
  EXPECT_EQ(ExportNotes(other), exported);
  EXPECT_EQ(other.Bookmarks(), store_.Bookmarks());
  EXPECT_EQ(other.Notes(), store_.Notes());
}

// A file saved by an editor with CR LF or CR ends imports as the LF one does.
TEST_F(NotesExchangeTest, EveryLineEndImportsAlike) {
  Fill(store_);
  const std::string exported = ExportNotes(store_);
  // Rewrites every LF first as CR LF, then as CR, and imports each version into a new store. Both
  // must export back to the original LF text.
  for (const char* end : {"\r\n", "\r"}) {
    std::string changed;
    for (char c : exported) {
      if (c == '\n') {
        changed += end;
      } else {
        changed += c;
      }
    }
    // A separate store for each line ending, so the second import is not merged into the first.
    NotesStore other(folder_ / (std::string(end) == "\r" ? "cr/notes.sqlite" : "crlf/notes.sqlite"));
    ImportNotes(other, changed);
    EXPECT_EQ(ExportNotes(other), exported);
  }
}

// The target store already has a bookmark on Psalm 23:1, the file's colour on 23:1, a different
// colour on 23:2, its own note on John 3:16 and a note on Genesis 1:1.
TEST_F(NotesExchangeTest, ImportMergesAndSaysWhatItAdded) {
  Fill(store_);
  const std::string exported = ExportNotes(store_);

  NotesStore other(folder_ / "b/notes.sqlite");
  other.AddBookmark({VerseRange::Single({19, 23, 1}), "Mine", "2025-01-01T00:00:00Z"});
  other.SetHighlight({{19, 23, 1}}, 4);
  other.SetHighlight({{19, 23, 2}}, 2);
  other.SaveNote(VerseRange::Single({43, 3, 16}), "My own thoughts");
  other.SaveNote(VerseRange::Single({1, 1, 1}), "Kept");

  const NotesImportReport report = ImportNotes(other, exported);
  // Of the eight records, two bookmarks are added (John 3:16-18 and the one across Genesis and
  // Exodus). Two highlights are added: book 62 and the new colour on 23:2. One note is added, on
  // book 22. The John 3:16 note is merged. The Psalm 23:1 bookmark and the matching highlight on
  // 23:1 are already there.
  EXPECT_EQ(report.Summary(), "Added 2 bookmarks, 2 highlights and 1 note; 1 note added below a different note on the "
                              "same verses; 2 already there.");
  EXPECT_EQ(other.BookmarkAt(VerseRange::Single({19, 23, 1}))->folder, "Mine") << "a bookmark there already is kept";
  // Merging keeps the store's own text first, then a blank line, then the imported text.
  EXPECT_EQ(other.NoteOn(VerseRange::Single({43, 3, 16}))->text,
            "My own thoughts\n\nLine one\nLine two, with \"quotes\" and a tab\t");
  EXPECT_EQ(other.NoteOn(VerseRange::Single({1, 1, 1}))->text, "Kept");
  // Where the colours differed, the file's colour (4) replaced the store's (2).
  EXPECT_EQ(other.HighlightsInChapter(19, 23), (std::vector<Highlight>{{{19, 23, 1}, 4}, {{19, 23, 2}, 4}}));

  const std::string afterFirst = ExportNotes(other);
  // On the second import all eight records count as already there, the merged note included.
  EXPECT_EQ(ImportNotes(other, exported).Summary(), "Added nothing; 8 already there.");
  EXPECT_EQ(ExportNotes(other), afterFirst) << "importing twice adds nothing the second time";
}

// A file may colour a verse twice; it gets one highlight, the last colour.
TEST_F(NotesExchangeTest, AVerseColouredTwiceCountsOnce) {
  // Two records followed by an end record of 2. The count matches even though both records colour
  // the same verse.
  const std::string file =
      "{\"format\":\"versalume-notes\",\"version\":1}\n"
      "{\"highlight\":\"John 3:16\",\"colour\":1}\n{\"highlight\":\"John 3:16\",\"colour\":2}\n{\"end\":2}\n";
  const NotesImportReport report = ImportNotes(store_, file);
  EXPECT_EQ(report.highlights, 1);
  EXPECT_EQ(report.Summary(), "Added 1 highlight.");
  EXPECT_EQ(store_.Highlights(), (std::vector<Highlight>{{{43, 3, 16}, 2}}));
}

// A note of the most a note may hold comes in whole.
TEST_F(NotesExchangeTest, ANoteOfTheBoundIsImported) {
  NotesStore other(folder_ / "b/notes.sqlite");
  // A note of exactly kMostNoteBytes bytes is accepted. The NoteOverOneMegabyte case puts that
  // many bytes into a note that already has other text, and that note is refused.
  store_.PutNote({VerseRange::Single({43, 1, 1}), std::string(kMostNoteBytes, 'w'), "2020-01-01T00:00:00Z",
                  "2020-01-01T00:00:00Z"});
  EXPECT_EQ(ImportNotes(other, ExportNotes(store_)).notes, 1);
  EXPECT_EQ(other.NoteOn(VerseRange::Single({43, 1, 1}))->text.size(), kMostNoteBytes);
}

// Damaged and cut files: refused naming the line, and the store unchanged.
struct Damage {
  const char* name;
  // Turns a valid export into the damaged text under test.
  std::string (*damage)(const std::string& file);
  const char* line;  // 'Line N ' expected in the message
};

// Precondition: from must occur in text. Every case picks a string that the export of Fill
// contains, because a missing one makes find return npos and replace throw std::out_of_range.
std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

class NotesImportDamageTest : public NotesExchangeTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(NotesImportDamageTest, IsRefusedNamingTheLineAndChangesNothing) {
  Fill(store_);
  const std::string damaged = GetParam().damage(ExportNotes(store_));
  NotesStore other(folder_ / "b/notes.sqlite");
  // The target already holds a note, so "changes nothing" is checked against a store that is not
  // empty.
  other.SaveNote(VerseRange::Single({1, 1, 1}), "Already mine");
  const std::string before = ExportNotes(other);
  try {
    ImportNotes(other, damaged);
    // FAIL returns from the test, so reaching it means the damaged text was accepted.
    FAIL() << "imported:\n" << damaged;
  } catch (const AppError& e) {
    // The message must start with "Line N ", where N counts from 1 in the layout Fill produces.
    EXPECT_EQ(e.Description().rfind(GetParam().line, 0), 0u) << e.Description();
  }
  // The export before and after must match, so a refused import leaves nothing behind, not even
  // records from the good lines before the damaged one.
  EXPECT_EQ(ExportNotes(other), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotesImportDamageTest,
    ::testing::Values(
        Damage{"Empty", [](const std::string&) { return std::string(); }, "Line 1 "},
        Damage{"NotANotesFile", [](const std::string& f) { return ReplaceFirst(f, "versalume-notes", "other"); }, "Line 1 "},
        Damage{"FormatNotText", [](const std::string& f) { return ReplaceFirst(f, "\"versalume-notes\"", "5"); }, "Line 1 "},
        Damage{"NewerVersion", [](const std::string& f) { return ReplaceFirst(f, "\"version\":1", "\"version\":2"); },
               "Line 1 "},
        Damage{"CutMidLine", [](const std::string& f) { return f.substr(0, f.find("\n", f.find("highlight")) - 5); },
               "Line 5 "},
        Damage{"CutAtALineEnd", [](const std::string& f) { return f.substr(0, f.find("\n", f.find("\"note\"")) + 1); },
               "Line 9 "},
        Damage{"LastLineGone", [](const std::string& f) { return f.substr(0, f.rfind("{\"end\"")); }, "Line 10 "},
        Damage{"ARecordLost", [](const std::string& f) {
                 const std::size_t start = f.find("{\"highlight\"");
                 return f.substr(0, start) + f.substr(f.find('\n', start) + 1);
               }, "Line 9 "},
        Damage{"WrongBookName", [](const std::string& f) { return ReplaceFirst(f, "\"Psalms 23:1\",\"folder", "\"Psalm 23:1\",\"folder"); },
               "Line 3 "},
        Damage{"ColourOutOfRange", [](const std::string& f) { return ReplaceFirst(f, "\"colour\":1}", "\"colour\":9}"); },
               "Line 7 "},
        Damage{"NoteWithoutText", [](const std::string& f) { return ReplaceFirst(f, "\"text\":\"Line one", "\"txt\":\"Line one"); },
               "Line 9 "},
        Damage{"UnknownRecord", [](const std::string& f) { return ReplaceFirst(f, "{\"highlight\"", "{\"underline\""); },
               "Line 5 "},
        Damage{"BrokenUtf8", [](const std::string& f) { return ReplaceFirst(f, "Ünïcödé", "\xC3("); }, "Line 8 "},
        Damage{"NoteOverOneMegabyte",
               [](const std::string& f) { return ReplaceFirst(f, "Line one", std::string(kMostNoteBytes, 'x')); },
               "Line 9 "},
        Damage{"LineFarTooLongToParse",
               [](const std::string& f) { return ReplaceFirst(f, "Line one", std::string(7 * kMostNoteBytes, 'x')); },
               "Line 9 "},
        Damage{"CreatedNotATime",
               [](const std::string& f) { return ReplaceFirst(f, "2021-05-06T07:08:09Z", "not a date at all"); },
               "Line 3 "},
        Damage{"ModifiedMonth13",
               [](const std::string& f) { return ReplaceFirst(f, "2022-03-03T03:03:03Z", "2022-13-03T03:03:03Z"); },
               "Line 9 "},
        Damage{"GarbageAfterTheEnd", [](const std::string& f) { return f + "{\"bookmark\":\"John 1:1\"}\n"; }, "Line 11 "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl
