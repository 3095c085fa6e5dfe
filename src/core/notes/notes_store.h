#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/canon/verse_key.h"
#include "core/notes/notes_store_error.h"

namespace vl {

class SqliteDb;
struct SqliteFailure;
class Statement;

// Dates are UTC, written '2026-12-13T09:55:12Z', so that they sort as text.
struct Bookmark {
  VerseRange range;
  std::string folder;  // "" for none
  std::string created;
  friend bool operator==(const Bookmark&, const Bookmark&) = default;
};

struct Highlight {
  VerseKey verse;
  int colour = 0;  // 1 to kHighlightColours
  friend bool operator==(const Highlight&, const Highlight&) = default;
};

struct Note {
  VerseRange range;
  std::string text;  // UTF-8
  std::string created;
  std::string modified;
  friend bool operator==(const Note&, const Note&) = default;
};

inline constexpr int kHighlightColours = 5;

// How long a change waits for one another program is writing.
inline constexpr int kNotesBusyWaitMs = 5000;

// The current time as the store writes it.
std::string NotesTimestampNow();

// The reader's bookmarks, highlights and notes in one SQLite file, keyed by
// canonical verse keys so that they show in every Bible. Each change is one
// transaction, committed to disk before the call returns. Other copies of
// the program, and other programs, may use the file at the same time.
class NotesStore {
 public:
  // Opens or creates the file (and its folder). Throws NotesStoreError
  // saying what is wrong; nothing is changed on disk then.
  explicit NotesStore(std::string path, int busyWaitMs = kNotesBusyWaitMs);
  ~NotesStore();
  NotesStore(const NotesStore&) = delete;
  NotesStore& operator=(const NotesStore&) = delete;

  // Renames a damaged file (and its journal) to a name beside it that says
  // so, never deleting it, so that a new store can start at path. Returns the
  // new name of the old file. Throws AppError when it cannot be renamed.
  static std::string SetDamagedFileAside(const std::string& path);

  const std::string& Path() const { return path_; }

  // True when another connection changed the file since this was last
  // asked (or since it was opened): what is shown of it is out of date.
  bool ChangedElsewhere();

  // Bookmarks, in canon order. Adding one at a range that has one already
  // changes nothing.
  std::vector<Bookmark> Bookmarks() const;
  // Those whose range touches the chapter.
  std::vector<Bookmark> BookmarksInChapter(int book, int chapter) const;
  std::optional<Bookmark> BookmarkAt(const VerseRange& range) const;
  // Adds a bookmark dated now, or removes the one there; true when the range
  // is bookmarked afterwards.
  bool ToggleBookmark(const VerseRange& range);
  // Adds it whole, date and folder as given: for undoing a removal and for
  // imports. False when the range had a bookmark already.
  bool AddBookmark(const Bookmark& bookmark);
  // The bookmark removed, to undo with AddBookmark; nullopt when none was there.
  std::optional<Bookmark> RemoveBookmark(const VerseRange& range);
  void SetBookmarkFolder(const VerseRange& range, std::string_view folder);

  // Highlights, one colour per verse.
  std::vector<Highlight> Highlights() const;
  std::vector<Highlight> HighlightsInChapter(int book, int chapter) const;
  // Colours every verse given (0 clears them), all in one change.
  void SetHighlight(const std::vector<VerseKey>& verses, int colour);

  // Notes, one per verse or range.
  std::vector<Note> Notes() const;
  std::vector<Note> NotesInChapter(int book, int chapter) const;
  // Where notes are, without their text.
  std::vector<VerseRange> NoteRanges() const;
  std::vector<VerseRange> NoteRangesInChapter(int book, int chapter) const;
  std::optional<Note> NoteOn(const VerseRange& range) const;
  // The note on the verse itself, else the narrowest range holding it.
  std::optional<Note> NoteAt(const VerseKey& verse) const;
  // Saves the text (keeping the date it was first written); an empty text
  // removes the note.
  void SaveNote(const VerseRange& range, std::string_view text);
  // Adds or replaces a note whole, dates as given: for imports.
  void PutNote(const Note& note);
  // Notes whose text holds the words, letter case aside (ASCII letters).
  std::vector<Note> FindInNotes(std::string_view words) const;

  // Runs several changes as one transaction: all of them or none.
  template <typename Changes>
  void AllOrNothing(Changes&& changes) {
    BeginChanges();
    try {
      changes();
      CommitChanges();
    } catch (...) {
      CancelChanges();
      throw;
    }
  }

 private:
  void Open();
  // Throws for a damaged file or one from a later version, having changed nothing.
  void LookBeforeWriting() const;
  void BeginChanges();
  void CommitChanges();
  void CancelChanges();
  [[noreturn]] void Failed(const std::string& what, const SqliteFailure& failure) const;
  template <typename Work>
  auto Guarded(const char* what, Work&& work) const;
  template <typename Work>
  auto Change(const char* what, Work&& work);
  template <typename Row, typename... Values>
  std::vector<Row> Rows(const std::string& sql, Row (*read)(const Statement&), const Values&... values) const;
  template <typename Row>
  std::optional<Row> RowOfRange(const std::string& select, Row (*read)(const Statement&), const VerseRange& range) const;

  std::string path_;
  int busyWaitMs_;
  std::unique_ptr<SqliteDb> db_;
  std::int64_t dataVersion_ = 0;
  int depth_ = 0;  // nested AllOrNothing and single changes
};

}  // namespace vl
