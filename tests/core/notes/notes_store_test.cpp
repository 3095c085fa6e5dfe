/*
 * Tests NotesStore, which keeps bookmarks, highlights and notes keyed by canonical verse in an
 * SQLite file. Opening creates the folder and schema, or migrates an older file. Damaged, newer,
 * unwritable or locked files are refused with a NotesStoreError that names the path, and the files
 * on disk are left as they were. A refused change stores nothing, AllOrNothing groups several
 * changes into one transaction, and ChangedElsewhere lets each open store notice commits made
 * through other connections. RawNotesFile opens the same file directly so tests can inspect or
 * change it with plain SQL.
 */
#include "core/notes/notes_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>

#include "core/canon/verse_key.h"
#include "core/session/catalogue.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "core/text/app_error.h"
#include "mini_bible.h"
#include "notes_test_support.h"
#include "temp_folder.h"

namespace vl {
namespace {

namespace fs = std::filesystem;

// Keys are book, chapter and verse, with books numbered in canon order: 19 for Psalms, 43 for
// John.
const VerseKey kPsalm23v1{19, 23, 1};
const VerseKey kJohn3v16{43, 3, 16};
// A three-verse range. A bookmark on it is different from a bookmark on its first verse alone.
const VerseRange kJohn3v16to18{kJohn3v16, {43, 3, 18}};

class NotesStoreTest : public ::testing::Test {
 protected:
  TempFolder folder_{"notes-store"};
  // The folder in this path does not exist yet, so opening must create it.
  std::string path_ = folder_ / "versalume/notes.sqlite";
};

TEST_F(NotesStoreTest, ANewFileGetsTheSchemaInWalModeAndItsFolder) {
  { NotesStore store(path_); }
  ASSERT_TRUE(fs::exists(path_));
  RawNotesFile raw(path_);
  // The schema version is 3, and the journal mode must read wal.
  EXPECT_EQ(raw.Query("PRAGMA user_version"), "3");
  EXPECT_EQ(raw.Query("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(raw.Query("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name)"),
            "bookmarks highlights notes");
  EXPECT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
}

// The fixture is a version-1 file with two bookmarks and two notes; opening migrates it in place.
TEST_F(NotesStoreTest, AVersion1FileIsMigratedKeepingEveryEntry) {
  fs::create_directories(fs::path(path_).parent_path());
  fs::copy_file(VERSALUME_FIXTURES "/notes/notes-v1.sqlite", path_);
  auto store = std::make_unique<NotesStore>(path_);

  const std::vector<Bookmark> bookmarks = store->Bookmarks();
  ASSERT_EQ(bookmarks.size(), 2u);
  EXPECT_EQ(bookmarks[0], (Bookmark{VerseRange::Single(kPsalm23v1), "", "2024-03-01T08:00:00Z"}));
  EXPECT_EQ(bookmarks[1], (Bookmark{VerseRange::Single(kJohn3v16), "", "2024-03-02T09:30:00Z"}));

  const std::vector<Note> notes = store->Notes();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].range, VerseRange::Single({1, 1, 1}));
  EXPECT_EQ(notes[0].text, "In the beginning: the first note.");
  // Non-ASCII text comes through as the same UTF-8 bytes.
  EXPECT_EQ(notes[1].text, "Über alles — written in UTF-8.");
  EXPECT_EQ(notes[1].created, "2024-03-04T11:15:00Z");
  EXPECT_EQ(notes[1].modified, "2024-03-04T11:15:00Z");

  // What version 2 added works on the migrated file.
  store->SetHighlight({kPsalm23v1}, 3);
  EXPECT_TRUE(store->AddBookmark({kJohn3v16to18, "Gospel", ""}));
  EXPECT_EQ(store->Bookmarks().size(), 3u);
  store.reset();  // the store keeps the file to itself while open
  RawNotesFile raw(path_);
  EXPECT_EQ(raw.Query("PRAGMA user_version"), "3");
  // After migration, no schema object has v1 in its name.
  EXPECT_EQ(raw.Query("SELECT count(*) FROM sqlite_schema WHERE name LIKE '%v1%'"), "0");
}

// A Bible's map rows give canonical books by position, whatever the books
// are called, so a bookmark made while reading one Bible shows in another
// whose psalms are numbered alike, with that Bible's words.
std::optional<VerseKey> KeyInBible(const std::string& folder, const std::string& bookName, int chapter, int verse) {
  // Map rows follow the Bible's book order, so a row's index is its position. CanonicalBook turns
  // position {0, row} into the canonical book number, whatever name the row lists.
  const std::vector<BookRecord> rows = ReadMapFile(LoadCatalogue(folder).prefixes[0]);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (ListedName(rows[row]) != bookName) continue;
    const auto book = CanonicalBook({0, static_cast<int>(row)});
    if (!book) return std::nullopt;
    return VerseKey{*book, chapter, verse};
  }
  return std::nullopt;
}

// Writes 18 filler books and then the psalms, under the given name, as the 19th book. Row 18
// therefore maps to canonical book 19 in both Bibles.
void WriteBibleWithPsalms(const TempFolder& root, const std::string& folder, const std::string& psalms,
                          const std::string& psalm23) {
  std::vector<test::MiniBook> books;
  for (int b = 1; b <= 18; ++b) books.push_back({"Book" + std::to_string(b), {{"1 Filler."}}});
  test::MiniBook book{psalms, {}};
  // 23 psalms of one verse each. Only psalm 23 carries the given text, so GetPassage shows which
  // chapter was read.
  for (int c = 1; c <= 23; ++c) book.chapters.push_back({c == 23 ? psalm23 : "1 Another psalm."});
  books.push_back(book);
  test::WriteMiniBible(root, folder, folder, books, {{"Matthew", {{"1 The book."}}}});
}

TEST_F(NotesStoreTest, ABookmarkShowsInEveryBibleByItsCanonicalKey) {
  WriteBibleWithPsalms(folder_, "kjv", "Psalms", "1 The LORD is my shepherd; I shall not want.");
  WriteBibleWithPsalms(folder_, "rv", "Salmos", "1 Jehov\xE1 es mi pastor; nada me faltar\xE1.");
  const auto made = KeyInBible(folder_ / "kjv", "Psalms", 23, 1);
  ASSERT_TRUE(made);
  EXPECT_EQ(*made, kPsalm23v1);
  {
    NotesStore store(path_);
    ASSERT_TRUE(store.ToggleBookmark(VerseRange::Single(*made)));
  }

  NotesStore reopened(path_);
  // Looking up the same verse by the other Bible's book name gives the same key, and the bookmark
  // saved by the first store is found in the reopened one.
  const auto shown = KeyInBible(folder_ / "rv", "Salmos", 23, 1);
  ASSERT_TRUE(shown);
  const std::vector<Bookmark> inChapter = reopened.BookmarksInChapter(shown->book, shown->chapter);
  ASSERT_EQ(inChapter.size(), 1u);
  EXPECT_TRUE(inChapter[0].range.Contains(*shown));
  ScriptureStore other(LoadCatalogue(folder_ / "rv").prefixes);
  std::string name = "Salmos";
  // GetPassage takes the book name by reference, and the verse comes back ending in CR LF.
  EXPECT_EQ(other.GetPassage(name, static_cast<std::int16_t>(shown->chapter), shown->verse),
            "1 Jehov\xE1 es mi pastor; nada me faltar\xE1.\r\n");
  // Chapter 22 holds no bookmark, so the chapter filter matches the chapter exactly.
  EXPECT_TRUE(reopened.BookmarksInChapter(shown->book, 22).empty());
}

// ToggleBookmark returns true when it adds and false when it removes. RemoveBookmark returns the
// removed bookmark, folder and date included, so AddBookmark can restore it.
TEST_F(NotesStoreTest, ToggleAddsThenRemovesAndARemovedBookmarkComesBackWhole) {
  NotesStore store(path_);
  EXPECT_TRUE(store.ToggleBookmark(kJohn3v16to18));
  const std::optional<Bookmark> made = store.BookmarkAt(kJohn3v16to18);
  ASSERT_TRUE(made);
  // created is a UTC time to the second, in the form 2024-03-01T08:00:00Z.
  EXPECT_TRUE(std::regex_match(made->created, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)"))) << made->created;
  EXPECT_FALSE(store.BookmarkAt(VerseRange::Single(kJohn3v16))) << "a range and its first verse are different marks";

  EXPECT_FALSE(store.ToggleBookmark(kJohn3v16to18));
  EXPECT_TRUE(store.Bookmarks().empty());

  const Bookmark old{VerseRange::Single(kPsalm23v1), "Comfort", "2020-01-02T03:04:05Z"};
  ASSERT_TRUE(store.AddBookmark(old));
  const std::optional<Bookmark> removed = store.RemoveBookmark(old.range);
  ASSERT_TRUE(removed);
  EXPECT_EQ(*removed, old);
  // Removing where there is no bookmark gives an empty result rather than throwing.
  EXPECT_FALSE(store.RemoveBookmark(old.range));
  ASSERT_TRUE(store.AddBookmark(*removed));  // undo
  EXPECT_EQ(store.Bookmarks(), std::vector<Bookmark>{old});
  EXPECT_FALSE(store.AddBookmark(old)) << "one bookmark per range";

  // SetBookmarkFolder changes only the folder of the bookmark on that exact range.
  store.SetBookmarkFolder(old.range, "Psalms I love");
  EXPECT_EQ(store.BookmarkAt(old.range)->folder, "Psalms I love");
}

// Bookmarks() sorts by first verse in canon order, whatever order they were added in.
// BookmarksInChapter also returns ranges that start before a chapter and run into or past it.
TEST_F(NotesStoreTest, BookmarksComeInCanonOrderAndByChapterIncludingRangesAcrossIt) {
  NotesStore store(path_);
  store.ToggleBookmark(VerseRange::Single({43, 3, 16}));
  store.ToggleBookmark(VerseRange::Single({1, 1, 1}));
  // John 2:20 to 4:2 counts in chapters 2, 3 and 4.
  store.ToggleBookmark({{43, 2, 20}, {43, 4, 2}});   // spans John 3 whole
  store.ToggleBookmark({{43, 4, 1}, {43, 4, 3}});
  store.ToggleBookmark(VerseRange::Single({42, 3, 16}));

  std::vector<VerseKey> order;
  for (const Bookmark& b : store.Bookmarks()) order.push_back(b.range.first);
  EXPECT_EQ(order, (std::vector<VerseKey>{{1, 1, 1}, {42, 3, 16}, {43, 2, 20}, {43, 3, 16}, {43, 4, 1}}));

  std::vector<VerseKey> john3;
  for (const Bookmark& b : store.BookmarksInChapter(43, 3)) john3.push_back(b.range.first);
  EXPECT_EQ(john3, (std::vector<VerseKey>{{43, 2, 20}, {43, 3, 16}}));
  // Chapter 4 has two: the range ending at 4:2 and the one starting at 4:1.
  EXPECT_EQ(store.BookmarksInChapter(43, 4).size(), 2u);

  // Across a book's end: the chapter it passes over whole, in the next book.
  store.ToggleBookmark({{1, 50, 26}, {2, 2, 1}});
  // Genesis 50:26 to Exodus 2:1 touches Genesis 50, all of Exodus 1 and verse 1 of Exodus 2, but
  // not Exodus 3.
  EXPECT_EQ(store.BookmarksInChapter(2, 1).size(), 1u);
  EXPECT_EQ(store.BookmarksInChapter(1, 50).size(), 1u);
  EXPECT_TRUE(store.BookmarksInChapter(2, 3).empty());
}

// The marks of a chapter need where its notes are, never their text.
TEST_F(NotesStoreTest, NoteRangesAreThoseOfTheNotesWithoutTheirText) {
  NotesStore store(path_);
  // A two-million-byte note, so the ranges are also checked when one note's text is large.
  store.SaveNote(VerseRange::Single({43, 3, 16}), std::string(2'000'000, 'x'));
  store.SaveNote({{43, 2, 20}, {43, 4, 2}}, "across John 3");
  store.SaveNote(VerseRange::Single({1, 1, 1}), "in the beginning");
  for (const auto& [book, chapter] : {std::pair{43, 3}, std::pair{43, 4}, std::pair{1, 1}, std::pair{2, 1}}) {
    std::vector<VerseRange> expected;
    for (const Note& note : store.NotesInChapter(book, chapter)) expected.push_back(note.range);
    // NoteRangesInChapter must give the same ranges, in the same order, as NotesInChapter. Book 2
    // chapter 1 checks the empty case.
    EXPECT_EQ(store.NoteRangesInChapter(book, chapter), expected) << book << " " << chapter;
  }
  std::vector<VerseRange> all;
  for (const Note& note : store.Notes()) all.push_back(note.range);
  EXPECT_EQ(store.NoteRanges(), all);
  // John 3 has the note on 3:16 and the one spanning 2:20 to 4:2.
  EXPECT_EQ(store.NoteRangesInChapter(43, 3).size(), 2u);
}

// SetHighlight gives every listed verse the colour, and setting a verse again replaces its colour.
TEST_F(NotesStoreTest, HighlightsAreOneColourPerVerseAndZeroClears) {
  NotesStore store(path_);
  store.SetHighlight({{19, 23, 1}, {19, 23, 2}, {19, 23, 3}}, 2);
  store.SetHighlight({{19, 23, 2}}, 5);
  store.SetHighlight({{19, 24, 1}}, 1);
  EXPECT_EQ(store.HighlightsInChapter(19, 23),
            (std::vector<Highlight>{{{19, 23, 1}, 2}, {{19, 23, 2}, 5}, {{19, 23, 3}, 2}}));
  // Colour 0 removes the highlight on those verses. Colour 5 is accepted; 6 throws.
  store.SetHighlight({{19, 23, 1}, {19, 23, 3}}, 0);
  EXPECT_EQ(store.HighlightsInChapter(19, 23), (std::vector<Highlight>{{{19, 23, 2}, 5}}));
  // The highlight in Psalm 24 is not touched.
  EXPECT_EQ(store.Highlights().size(), 2u);
  EXPECT_THROW(store.SetHighlight({{19, 23, 1}}, 6), AppError);
}

// SaveNote on a range that already has a note replaces the text but keeps created. Empty text
// deletes the note.
TEST_F(NotesStoreTest, NotesAreSavedFoundByVerseAndByTheirWords) {
  NotesStore store(path_);
  store.SaveNote(VerseRange::Single(kJohn3v16), "God so loved");
  const std::string created = store.NoteOn(VerseRange::Single(kJohn3v16))->created;
  store.SaveNote(VerseRange::Single(kJohn3v16), "God so loved the world");
  store.SaveNote(kJohn3v16to18, "Belief, 100% of it");
  store.SaveNote({{43, 3, 1}, {43, 3, 21}}, "Nicodemus");

  const std::optional<Note> single = store.NoteOn(VerseRange::Single(kJohn3v16));
  ASSERT_TRUE(single);
  EXPECT_EQ(single->text, "God so loved the world");
  EXPECT_EQ(single->created, created) << "saving again keeps the date the note was begun";
  EXPECT_EQ(store.Notes().size(), 3u);

  // NoteAt prefers a note on the verse alone, then the narrowest range containing it. Verse 3:17
  // lies in 3:16-18 (three verses) and in 3:1-21 (21 verses), so the first range wins; 3:22 lies
  // outside both.
  EXPECT_EQ(store.NoteAt(kJohn3v16)->text, "God so loved the world") << "the verse's own note first";
  EXPECT_EQ(store.NoteAt({43, 3, 17})->text, "Belief, 100% of it") << "then the narrowest range";
  EXPECT_EQ(store.NoteAt({43, 3, 2})->text, "Nicodemus");
  EXPECT_FALSE(store.NoteAt({43, 3, 22}));

  std::vector<std::string> found;
  // Matching ignores case.
  for (const Note& n : store.FindInNotes("GOD SO")) found.push_back(n.text);
  EXPECT_EQ(found, std::vector<std::string>{"God so loved the world"});
  EXPECT_EQ(store.FindInNotes("100%").size(), 1u);
  // % and _ are matched as plain characters, so "0%_" matches nothing.
  EXPECT_TRUE(store.FindInNotes("0%_").empty()) << "LIKE's wildcards are taken literally";

  store.SaveNote(VerseRange::Single(kJohn3v16), "");
  EXPECT_FALSE(store.NoteOn(VerseRange::Single(kJohn3v16)));
}

// Book 67, a range that ends before it starts, chapter 0 and book 0 are each refused with
// AppError.
TEST_F(NotesStoreTest, WrongVersesAreRefusedAndChangeNothing) {
  NotesStore store(path_);
  EXPECT_THROW(store.ToggleBookmark(VerseRange::Single({67, 1, 1})), AppError);
  EXPECT_THROW(store.ToggleBookmark({{43, 3, 18}, {43, 3, 16}}), AppError);
  EXPECT_THROW(store.SaveNote(VerseRange::Single({43, 0, 1}), "x"), AppError);
  // The first verse in the list is valid, yet the whole call is refused and no highlight is
  // stored.
  EXPECT_THROW(store.SetHighlight({{43, 3, 16}, {0, 1, 1}}, 1), AppError);
  EXPECT_TRUE(store.Bookmarks().empty());
  EXPECT_TRUE(store.Highlights().empty());
}

// AllOrNothing runs the function as one transaction. An exception inside it undoes every change
// made there and is thrown on to the caller.
TEST_F(NotesStoreTest, AllOrNothingLeavesNoPartOfAFailedChange) {
  NotesStore store(path_);
  EXPECT_THROW(store.AllOrNothing([&] {
    store.ToggleBookmark(VerseRange::Single(kJohn3v16));
    store.SaveNote(VerseRange::Single(kJohn3v16), "kept?");
    throw AppError(err::InternalError);
  }),
               AppError);
  EXPECT_TRUE(store.Bookmarks().empty());
  EXPECT_TRUE(store.Notes().empty());
  store.ToggleBookmark(VerseRange::Single(kJohn3v16));
  EXPECT_EQ(store.Bookmarks().size(), 1u) << "the store still works after a cancelled change";
}

// Faults on opening: each says which, with the path, and changes nothing.
struct OpenFault {
  const char* name;
  NotesFault fault;
  // Puts the file, or whatever blocks it, in place before the store is opened.
  void (*prepare)(const TempFolder& folder, const std::string& path);
};

class NotesOpenFaultTest : public ::testing::TestWithParam<OpenFault> {};

// Records the file's bytes and the folder listing before the failed open, and compares them
// afterwards.
TEST_P(NotesOpenFaultTest, IsReportedWithThePath) {
  TempFolder folder("notes-fault");
  const std::string path = folder / "versalume/notes.sqlite";
  GetParam().prepare(folder, path);
  const std::string before = folder.Read("versalume/notes.sqlite");
  const auto files = [&] {
    std::set<std::string> names;
    std::error_code ec;
    // The error_code overload returns an empty listing, instead of throwing, when the folder is
    // missing or is a file.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "versalume", ec)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  };
  const std::set<std::string> filesBefore = files();
  try {
    NotesStore store(path);
    FAIL() << "opened";
  } catch (const NotesStoreError& e) {
    // Fault says which kind of failure occurred; Path is the path given to the constructor.
    EXPECT_EQ(e.Fault(), GetParam().fault) << e.Description();
    EXPECT_EQ(e.Path(), path);
    EXPECT_NE(e.Description().find(path), std::string::npos) << e.Description();
  }
  EXPECT_EQ(folder.Read("versalume/notes.sqlite"), before) << "the file is left as it was";
  EXPECT_EQ(files(), filesBefore) << "nothing is left beside it";
}

// 5000 bytes that form no database header.
void WriteGarbage(const TempFolder& folder, const std::string&) {
  folder.Write("versalume/notes.sqlite", std::string(5000, 'x'));
}
// 300 notes of 200 bytes in one transaction make a file larger than 8192 bytes, and its second
// half is then cut away.
void TruncateAStore(const TempFolder& folder, const std::string& path) {
  {
    NotesStore store(path);
    store.AllOrNothing([&] {
      for (int v = 1; v <= 300; ++v) store.SaveNote(VerseRange::Single({19, 119, v}), std::string(200, 'n'));
    });
  }
  const std::string whole = folder.Read("versalume/notes.sqlite");
  ASSERT_GT(whole.size(), 8192u);
  folder.Write("versalume/notes.sqlite", whole.substr(0, whole.size() / 2));
}
// A plain file with the folder's name stops the store from creating the folder, hence Unwritable.
void FolderIsAFile(const TempFolder& folder, const std::string&) { folder.Write("versalume", "a file, not a folder"); }
// Creates a valid store, then sets user_version to 99, above the 3 this store writes.
void NewerVersion(const TempFolder&, const std::string& path) {
  { NotesStore store(path); }
  RawNotesFile(path).Execute("PRAGMA user_version = 99");
}

// The same files as another program, or an older SQLite, may leave them:
// with a rollback journal, whose header a write-ahead log would rewrite.
void InRollbackJournal(const std::string& path) {
  // Switches the file out of WAL mode.
  RawNotesFile(path).Execute("PRAGMA journal_mode = DELETE");
}
void NewerVersionInRollbackJournal(const TempFolder& folder, const std::string& path) {
  // Because the file's bytes must stay unchanged, this case also checks that the refused open
  // leaves the rollback-journal header in place.
  NewerVersion(folder, path);
  InRollbackJournal(path);
}
// A page in the middle overwritten: the file opens, its check fails.
void PageDamagedInRollbackJournal(const TempFolder& folder, const std::string& path) {
  {
    NotesStore store(path);
    store.AllOrNothing([&] {
      for (int v = 1; v <= 300; ++v) store.SaveNote(VerseRange::Single({19, 119, v}), std::string(200, 'n'));
    });
  }
  InRollbackJournal(path);
  std::string whole = folder.Read("versalume/notes.sqlite");
  // At least five 4096-byte pages, so the overwritten range (bytes 12288 to 16383) lies inside the
  // file and before its last page.
  ASSERT_GT(whole.size(), 5u * 4096u);
  whole.replace(3 * 4096, 4096, std::string(4096, '\x5a'));
  folder.Write("versalume/notes.sqlite", whole);
}

// Pairs each preparation with the NotesFault the open must report.
INSTANTIATE_TEST_SUITE_P(Faults, NotesOpenFaultTest,
                         ::testing::Values(OpenFault{"NotADatabase", NotesFault::Damaged, WriteGarbage},
                                           OpenFault{"CutInHalf", NotesFault::Damaged, TruncateAStore},
                                           OpenFault{"PageDamagedInRollbackJournal", NotesFault::Damaged,
                                                     PageDamagedInRollbackJournal},
                                           OpenFault{"FolderCannotBeMade", NotesFault::Unwritable, FolderIsAFile},
                                           OpenFault{"FromANewerVersion", NotesFault::Newer, NewerVersion},
                                           OpenFault{"FromANewerVersionInRollbackJournal", NotesFault::Newer,
                                                     NewerVersionInRollbackJournal}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two copies of the program on two Bibles, and the sqlite3 shell beside
// them: each writes, each reads what the others wrote, and knows when to.
TEST_F(NotesStoreTest, CopiesAndOtherProgramsShareTheFile) {
  NotesStore first(path_);
  NotesStore second(path_);
  EXPECT_FALSE(first.ChangedElsewhere());
  EXPECT_TRUE(first.ToggleBookmark(VerseRange::Single(kJohn3v16)));
  EXPECT_FALSE(first.ChangedElsewhere()) << "its own change";
  EXPECT_TRUE(second.ChangedElsewhere());
  EXPECT_FALSE(second.ChangedElsewhere()) << "asked again, nothing new";
  second.SaveNote(kJohn3v16to18, "from the second");
  EXPECT_TRUE(first.ChangedElsewhere());
  EXPECT_EQ(first.NoteOn(kJohn3v16to18)->text, "from the second");
  EXPECT_EQ(second.Bookmarks().size(), 1u);

  RawNotesFile shell(path_);
  EXPECT_EQ(shell.Query("SELECT count(*) FROM bookmarks"), "1");
  // A write made through the shell counts as a change for both stores.
  EXPECT_EQ(shell.Execute("DELETE FROM bookmarks"), SQLITE_OK);
  EXPECT_TRUE(first.ChangedElsewhere());
  EXPECT_TRUE(second.ChangedElsewhere());
  EXPECT_TRUE(first.Bookmarks().empty());
  EXPECT_EQ(shell.Query("PRAGMA integrity_check"), "ok");
}

// Another program writing holds the file only as long as a change waits;
// after that the change, or the opening, fails saying so.
TEST_F(NotesStoreTest, AChangeWaitsForAnotherProgramsWriting) {
  // The second argument bounds how long a change waits for another writer; 100 keeps the test
  // short.
  NotesStore store(path_, 100);
  RawNotesFile shell(path_);
  // BEGIN IMMEDIATE takes the write lock and holds it until COMMIT.
  ASSERT_EQ(shell.Execute("BEGIN IMMEDIATE"), SQLITE_OK);
  ASSERT_EQ(shell.Execute("INSERT INTO highlights VALUES(43, 3, 16, 2)"), SQLITE_OK);
  // The toggle waits for the bound, then throws because the shell still holds the lock.
  EXPECT_THROW(store.ToggleBookmark(VerseRange::Single(kJohn3v16)), AppError);
  try {
    // Opening another store also fails, with the Locked fault.
    NotesStore another(path_, 100);
    FAIL() << "opened beside a writer that never finishes";
  } catch (const NotesStoreError& e) {
    EXPECT_EQ(e.Fault(), NotesFault::Locked) << e.Description();
  }
  ASSERT_EQ(shell.Execute("COMMIT"), SQLITE_OK);
  // After COMMIT the toggle succeeds, and the row the shell inserted is visible.
  EXPECT_TRUE(store.ToggleBookmark(VerseRange::Single(kJohn3v16)));
  EXPECT_EQ(store.Highlights(), (std::vector<Highlight>{{kJohn3v16, 2}}));
  EXPECT_EQ(store.Bookmarks().size(), 1u);
}

// After the failed open, SetDamagedFileAside moves the file to a name containing
// notes.sqlite.damaged- in the same folder and returns the new path. The bytes are kept, and the
// old path is free for a new store.
TEST_F(NotesStoreTest, ADamagedFileIsSetAsideBesideItNeverDeleted) {
  WriteGarbage(folder_, path_);
  EXPECT_THROW(NotesStore store(path_), NotesStoreError);
  const std::string aside = NotesStore::SetDamagedFileAside(path_);
  EXPECT_EQ(fs::path(aside).parent_path(), fs::path(path_).parent_path());
  EXPECT_NE(aside.find("notes.sqlite.damaged-"), std::string::npos) << aside;
  EXPECT_EQ(folder_.Read(fs::relative(aside, folder_.Path()).string()), std::string(5000, 'x'));
  EXPECT_FALSE(fs::exists(path_));

  {
    NotesStore fresh(path_);
    fresh.ToggleBookmark(VerseRange::Single(kJohn3v16));
    EXPECT_EQ(fresh.Bookmarks().size(), 1u);
  }
  // Damaged again within the same second: the first one set aside stays.
  WriteGarbage(folder_, path_);
  const std::string second = NotesStore::SetDamagedFileAside(path_);
  // A second damaged file gets a different name, so the first copy set aside is not overwritten.
  EXPECT_NE(second, aside);
  EXPECT_TRUE(fs::exists(aside));
  EXPECT_TRUE(fs::exists(second));
}

}  // namespace
}  // namespace vl
