#include "core/notes/notes_store.h"

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include <sqlite3.h>

#include "core/notes/notes_schema.h"
#include "core/notes/sqlite_db.h"

namespace vl {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRangeColumns = "book, chapter, verse, last_book, last_chapter, last_verse";

// The condition of a range touching chapter ?1:?2 (a query's first two
// parameters).
// The rows of a table's select whose ranges touch chapter ?2 of book ?1:
// those that begin in it, those that end in it, and those across it. Three
// selects, each one reading an index, where one with OR would read every
// row; the last reads only the ranges across chapters, which the planner
// would not pick by itself.
std::string TouchingChapter(const std::string& select, const std::string& table) {
  return select + " WHERE book = ?1 AND chapter = ?2 UNION " + select +
         " WHERE last_book = ?1 AND last_chapter = ?2 UNION " + select + " INDEXED BY " + table +
         "_across_chapters WHERE (book <> last_book OR chapter <> last_chapter)"
         " AND (book, chapter) < (?1, ?2) AND (last_book, last_chapter) > (?1, ?2)";
}

constexpr const char* kSameRange =
    " WHERE book = ?1 AND chapter = ?2 AND verse = ?3 AND last_book = ?4 AND last_chapter = ?5 AND last_verse = ?6";

constexpr const char* kCanonOrder = " ORDER BY book, chapter, verse, last_book, last_chapter, last_verse";

std::string Sql(std::initializer_list<std::string_view> parts) {
  std::string sql;
  for (std::string_view part : parts) sql += part;
  return sql;
}

VerseRange RangeAt(const Statement& row) {
  return {{row.Integer(0), row.Integer(1), row.Integer(2)}, {row.Integer(3), row.Integer(4), row.Integer(5)}};
}

Statement& BindRange(Statement& statement, const VerseRange& r) {
  return statement.Bind(r.first.book, r.first.chapter, r.first.verse, r.last.book, r.last.chapter, r.last.verse);
}

Bookmark BookmarkAtRow(const Statement& row) { return {RangeAt(row), row.Text(6), row.Text(7)}; }
Note NoteAtRow(const Statement& row) { return {RangeAt(row), row.Text(6), row.Text(7), row.Text(8)}; }
Highlight HighlightAtRow(const Statement& row) {
  return {{row.Integer(0), row.Integer(1), row.Integer(2)}, row.Integer(3)};
}

const std::string kBookmarkSelect = Sql({"SELECT ", kRangeColumns, ", folder, created FROM bookmarks"});
const std::string kNoteSelect = Sql({"SELECT ", kRangeColumns, ", text, created, modified FROM notes"});
const std::string kNoteRangeSelect = Sql({"SELECT ", kRangeColumns, " FROM notes"});

bool IsValidRange(const VerseRange& range) {
  return range.first.IsValid() && range.last.IsValid() && range.first <= range.last;
}

void RequireValidRange(const VerseRange& range) {
  if (!IsValidRange(range)) throw AppError(err::SubscriptOutOfRange, "Not a verse or range of verses");
}

// Rename when we can; otherwise copy, so that the damaged file is kept even
// where a rename is refused.
void MoveAside(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return;
  fs::copy_file(from, to, ec);
  if (ec) throw AppError(err::PathFileAccessError, "The notes file " + from.string() + " cannot be set aside: " + ec.message(), from.string());
  fs::remove(from, ec);
}

// What an SQLite file's header says of its journal: 2 is a write-ahead log.
bool InWriteAheadMode(const std::string& path) {
  constexpr std::string_view kMagic{"SQLite format 3\0", 16};
  constexpr std::size_t kWriteVersionAt = 18;
  std::array<char, 20> header{};
  std::ifstream file(path, std::ios::binary);
  if (!file.read(header.data(), header.size())) return false;
  return std::string_view(header.data(), kMagic.size()) == kMagic && header[kWriteVersionAt] == 2;
}

// The file cannot be opened for writing: why, as the file system tells it
// (a full disk as SQLite does), else in SQLite's words.
NotesStoreError CannotWrite(const std::string& path, int code, const std::string& message) {
  if (const std::optional<WriteProblem> problem = ProblemOfSqliteFailure(code, path)) return {*problem, path};
  return {NotesFault::Unwritable, path, message};
}

}  // namespace

std::string NotesTimestampNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

NotesStore::NotesStore(std::string path, int busyWaitMs) : path_(std::move(path)), busyWaitMs_(busyWaitMs) {
  Open();
}

NotesStore::~NotesStore() = default;

void NotesStore::Open() {
  std::error_code ec;
  const fs::path folder = fs::path(path_).parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) throw CannotWrite(path_, SQLITE_CANTOPEN, ec.message());
  // SQLite is never given a folder, a device or a pipe (it could wait on a
  // pipe for ever, or write to a device), nor a file the reader marked
  // read-only, which the administrator could still write.
  if (const std::optional<WriteProblem> problem = WriteProblemOf(path_);
      problem && (problem->kind == WriteProblem::Kind::kNotAFile || problem->kind == WriteProblem::Kind::kReadOnly)) {
    throw NotesStoreError(*problem, path_);
  }
  try {
    // Turning a file to a write-ahead log rewrites its header: one not yet
    // turned is looked at without writing first, so that a file damaged or
    // from a later version stays exactly as the reader has it. (A read-only
    // look at one already turned would leave its log files beside it.)
    if (fs::exists(path_) && !InWriteAheadMode(path_)) LookBeforeWriting();
    db_ = std::make_unique<SqliteDb>(path_, SqliteAccess::kCreate);
    // Shared: another copy of the program on another Bible, the sqlite3
    // shell or a backup may have it open too; a change waits for theirs.
    db_->Execute("PRAGMA busy_timeout = " + std::to_string(busyWaitMs_));
    if (db_->QueryText("PRAGMA journal_mode = WAL") != "wal") {
      throw CannotWrite(path_, SQLITE_CANTOPEN, "it cannot keep a write-ahead log");
    }
    // FULL: the log is synced at every commit, so a saved note survives a
    // power cut too, not only a crash of the program.
    db_->Execute("PRAGMA synchronous = FULL");
    Transaction transaction(*db_);
    if (NotesFileIsNewer(*db_)) throw NotesStoreError(NotesFault::Newer, path_);
    PrepareNotesSchema(*db_);
    transaction.Commit();
    dataVersion_ = db_->QueryInteger("PRAGMA data_version");
  } catch (const SqliteFailure& failure) {
    db_.reset();
    if (FaultOfSqliteCode(failure.code) == NotesFault::Unwritable) throw CannotWrite(path_, failure.code, failure.message);
    throw NotesStoreError(FaultOfSqliteCode(failure.code), path_);
  } catch (...) {
    db_.reset();
    throw;
  }
}

void NotesStore::LookBeforeWriting() const {
  SqliteDb look(path_, SqliteAccess::kReadOnly);
  look.Execute("PRAGMA busy_timeout = " + std::to_string(busyWaitMs_));
  if (const std::string check = look.QueryText("PRAGMA quick_check"); check != "ok") {
    throw NotesStoreError(NotesFault::Damaged, path_);
  }
  if (NotesFileIsNewer(look)) throw NotesStoreError(NotesFault::Newer, path_);
}

std::string NotesStore::SetDamagedFileAside(const std::string& path) {
  std::string stamp = NotesTimestampNow();
  std::erase(stamp, ':');
  fs::path aside = path + ".damaged-" + stamp;
  for (int n = 2; fs::exists(aside); ++n) aside = path + ".damaged-" + stamp + "-" + std::to_string(n);
  // The log belongs to the damaged file: left in place, a new file would
  // take it for its own.
  for (const char* companion : {"-wal", "-journal", "-shm"}) {
    if (fs::exists(path + companion)) MoveAside(path + companion, aside.string() + companion);
  }
  if (fs::exists(path)) MoveAside(path, aside);
  return aside.string();
}

void NotesStore::Failed(const std::string& what, const SqliteFailure& failure) const {
  throw AppError(err::PathFileAccessError,
                 "The notes file " + path_ + " could not be " + what + ": " +
                     ReasonOfSqliteFailure(failure.code, failure.message, path_),
                 path_);
}

template <typename Work>
auto NotesStore::Guarded(const char* what, Work&& work) const {
  try {
    return work();
  } catch (const SqliteFailure& failure) {
    Failed(what, failure);
  }
}

template <typename Work>
auto NotesStore::Change(const char* what, Work&& work) {
  return Guarded(what, [&] {
    BeginChanges();
    try {
      if constexpr (std::is_void_v<decltype(work())>) {
        work();
        CommitChanges();
      } else {
        auto result = work();
        CommitChanges();
        return result;
      }
    } catch (...) {
      CancelChanges();
      throw;
    }
  });
}

void NotesStore::BeginChanges() {
  if (depth_ == 0) Guarded("changed", [&] { db_->Execute("BEGIN IMMEDIATE"); });
  ++depth_;
}

// A failed COMMIT leaves the transaction open for CancelChanges to end.
void NotesStore::CommitChanges() {
  if (depth_ == 1) Guarded("saved", [&] { db_->Execute("COMMIT"); });
  --depth_;
}

void NotesStore::CancelChanges() {
  if (--depth_ != 0) return;
  try {
    db_->Execute("ROLLBACK");
  } catch (const SqliteFailure&) {
    // SQLite rolls back by itself after some failures.
  }
}

template <typename Row, typename... Values>
std::vector<Row> NotesStore::Rows(const std::string& sql, Row (*read)(const Statement&), const Values&... values) const {
  return Guarded("read", [&] {
    Statement statement(*db_, sql);
    statement.Bind(values...);
    std::vector<Row> rows;
    while (statement.Step()) rows.push_back(read(statement));
    return rows;
  });
}

template <typename Row>
std::optional<Row> NotesStore::RowOfRange(const std::string& select, Row (*read)(const Statement&),
                                          const VerseRange& r) const {
  std::vector<Row> rows = Rows(select + kSameRange, read, r.first.book, r.first.chapter, r.first.verse, r.last.book,
                               r.last.chapter, r.last.verse);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

bool NotesStore::ChangedElsewhere() {
  return Guarded("read", [&] {
    const std::int64_t version = db_->QueryInteger("PRAGMA data_version");
    const bool changed = version != dataVersion_;
    dataVersion_ = version;
    return changed;
  });
}

std::vector<Bookmark> NotesStore::Bookmarks() const { return Rows(kBookmarkSelect + kCanonOrder, BookmarkAtRow); }

std::vector<Bookmark> NotesStore::BookmarksInChapter(int book, int chapter) const {
  return Rows(TouchingChapter(kBookmarkSelect, "bookmarks") + kCanonOrder, BookmarkAtRow, book, chapter);
}

std::optional<Bookmark> NotesStore::BookmarkAt(const VerseRange& range) const {
  return RowOfRange(kBookmarkSelect, BookmarkAtRow, range);
}

bool NotesStore::AddBookmark(const Bookmark& bookmark) {
  RequireValidRange(bookmark.range);
  return Change("saved", [&] {
    Statement statement(*db_, Sql({"INSERT OR IGNORE INTO bookmarks(", kRangeColumns,
                                   ", folder, created) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"}));
    const VerseRange& r = bookmark.range;
    statement.Bind(r.first.book, r.first.chapter, r.first.verse, r.last.book, r.last.chapter, r.last.verse,
                   bookmark.folder, bookmark.created.empty() ? NotesTimestampNow() : bookmark.created);
    statement.Run();
    return db_->Changes() > 0;
  });
}

bool NotesStore::ToggleBookmark(const VerseRange& range) {
  RequireValidRange(range);
  return Change("saved", [&] {
    if (RemoveBookmark(range)) return false;
    AddBookmark({range, "", NotesTimestampNow()});
    return true;
  });
}

std::optional<Bookmark> NotesStore::RemoveBookmark(const VerseRange& range) {
  return Change("saved", [&] {
    std::optional<Bookmark> removed = BookmarkAt(range);
    if (removed) {
      Statement statement(*db_, Sql({"DELETE FROM bookmarks", kSameRange}));
      BindRange(statement, range).Run();
    }
    return removed;
  });
}

void NotesStore::SetBookmarkFolder(const VerseRange& range, std::string_view folder) {
  Change("saved", [&] {
    Statement statement(*db_, Sql({"UPDATE bookmarks SET folder = ?7", kSameRange}));
    const VerseRange& r = range;
    statement.Bind(r.first.book, r.first.chapter, r.first.verse, r.last.book, r.last.chapter, r.last.verse, folder);
    statement.Run();
  });
}

std::vector<Highlight> NotesStore::Highlights() const {
  return Rows("SELECT book, chapter, verse, colour FROM highlights ORDER BY book, chapter, verse", HighlightAtRow);
}

std::vector<Highlight> NotesStore::HighlightsInChapter(int book, int chapter) const {
  return Rows("SELECT book, chapter, verse, colour FROM highlights WHERE book = ? AND chapter = ? ORDER BY verse",
              HighlightAtRow, book, chapter);
}

void NotesStore::SetHighlight(const std::vector<VerseKey>& verses, int colour) {
  if (colour < 0 || colour > kHighlightColours) throw AppError(err::SubscriptOutOfRange, "No such highlight colour");
  for (const VerseKey& verse : verses) RequireValidRange(VerseRange::Single(verse));
  Change("saved", [&] {
    Statement set(*db_, "INSERT OR REPLACE INTO highlights(book, chapter, verse, colour) VALUES(?, ?, ?, ?)");
    Statement clear(*db_, "DELETE FROM highlights WHERE book = ? AND chapter = ? AND verse = ?");
    for (const VerseKey& v : verses) {
      if (colour == 0) {
        clear.Bind(v.book, v.chapter, v.verse).Run();
      } else {
        set.Bind(v.book, v.chapter, v.verse, colour).Run();
      }
    }
  });
}

std::vector<Note> NotesStore::Notes() const { return Rows(kNoteSelect + kCanonOrder, NoteAtRow); }

std::vector<Note> NotesStore::NotesInChapter(int book, int chapter) const {
  return Rows(TouchingChapter(kNoteSelect, "notes") + kCanonOrder, NoteAtRow, book, chapter);
}

std::vector<VerseRange> NotesStore::NoteRanges() const { return Rows(kNoteRangeSelect + kCanonOrder, RangeAt); }

std::vector<VerseRange> NotesStore::NoteRangesInChapter(int book, int chapter) const {
  return Rows(TouchingChapter(kNoteRangeSelect, "notes") + kCanonOrder, RangeAt, book, chapter);
}

std::optional<Note> NotesStore::NoteOn(const VerseRange& range) const { return RowOfRange(kNoteSelect, NoteAtRow, range); }

std::optional<Note> NotesStore::NoteAt(const VerseKey& verse) const {
  std::optional<Note> best;
  for (Note& note : NotesInChapter(verse.book, verse.chapter)) {
    if (!note.range.Contains(verse)) continue;
    if (note.range.IsSingle()) return note;
    // The narrowest: the one starting latest, then ending soonest.
    if (!best || note.range.first > best->range.first ||
        (note.range.first == best->range.first && note.range.last < best->range.last)) {
      best = std::move(note);
    }
  }
  return best;
}

void NotesStore::SaveNote(const VerseRange& range, std::string_view text) {
  RequireValidRange(range);
  Change("saved", [&] {
    if (text.empty()) {
      Statement statement(*db_, Sql({"DELETE FROM notes", kSameRange}));
      BindRange(statement, range).Run();
      return;
    }
    const std::string now = NotesTimestampNow();
    Statement statement(*db_, Sql({"INSERT INTO notes(", kRangeColumns,
                                   ", text, created, modified) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?8)"
                                   " ON CONFLICT DO UPDATE SET text = excluded.text, modified = excluded.modified"}));
    const VerseRange& r = range;
    statement.Bind(r.first.book, r.first.chapter, r.first.verse, r.last.book, r.last.chapter, r.last.verse, text, now);
    statement.Run();
  });
}

void NotesStore::PutNote(const Note& note) {
  RequireValidRange(note.range);
  Change("saved", [&] {
    Statement statement(*db_, Sql({"INSERT OR REPLACE INTO notes(", kRangeColumns,
                                   ", text, created, modified) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"}));
    const VerseRange& r = note.range;
    const std::string now = NotesTimestampNow();
    statement.Bind(r.first.book, r.first.chapter, r.first.verse, r.last.book, r.last.chapter, r.last.verse, note.text,
                   note.created.empty() ? now : note.created, note.modified.empty() ? now : note.modified);
    statement.Run();
  });
}

std::vector<Note> NotesStore::FindInNotes(std::string_view words) const {
  // LIKE with its wildcards escaped, so that '50%' finds itself.
  std::string pattern = "%";
  for (char c : words) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  pattern += '%';
  return Rows(kNoteSelect + " WHERE text LIKE ?1 ESCAPE '\\'" + kCanonOrder, NoteAtRow, pattern);
}

}  // namespace vl
