#include "core/notes/notes_schema.h"

#include <string>

#include "core/notes/sqlite_db.h"

namespace vl {
namespace {

// A range is its first verse (book, chapter, verse: the canonical key) and
// its last; a single verse has both the same.
constexpr const char* kCreateVersion2 = R"(
CREATE TABLE bookmarks(
  id INTEGER PRIMARY KEY,
  book INTEGER NOT NULL, chapter INTEGER NOT NULL, verse INTEGER NOT NULL,
  last_book INTEGER NOT NULL, last_chapter INTEGER NOT NULL, last_verse INTEGER NOT NULL,
  folder TEXT NOT NULL DEFAULT '',
  created TEXT NOT NULL,
  UNIQUE(book, chapter, verse, last_book, last_chapter, last_verse));
CREATE INDEX bookmarks_by_last ON bookmarks(last_book, last_chapter, last_verse);
CREATE TABLE notes(
  id INTEGER PRIMARY KEY,
  book INTEGER NOT NULL, chapter INTEGER NOT NULL, verse INTEGER NOT NULL,
  last_book INTEGER NOT NULL, last_chapter INTEGER NOT NULL, last_verse INTEGER NOT NULL,
  text TEXT NOT NULL,
  created TEXT NOT NULL,
  modified TEXT NOT NULL,
  UNIQUE(book, chapter, verse, last_book, last_chapter, last_verse));
CREATE INDEX notes_by_last ON notes(last_book, last_chapter, last_verse);
CREATE TABLE highlights(
  book INTEGER NOT NULL, chapter INTEGER NOT NULL, verse INTEGER NOT NULL,
  colour INTEGER NOT NULL CHECK(colour BETWEEN 1 AND 5),
  PRIMARY KEY(book, chapter, verse)) WITHOUT ROWID;
)";

// Version 3: the few ranges that reach past their first chapter, indexed
// apart, so that finding what touches a chapter reads no other rows.
constexpr const char* kAddVersion3 = R"(
CREATE INDEX bookmarks_across_chapters ON bookmarks(book, chapter)
  WHERE book <> last_book OR chapter <> last_chapter;
CREATE INDEX notes_across_chapters ON notes(book, chapter)
  WHERE book <> last_book OR chapter <> last_chapter;
)";

// Version 1 to 2: ranges, folders and highlights; every old entry becomes a
// range of its one verse.
constexpr const char* kFromVersion1 = R"(
ALTER TABLE bookmarks RENAME TO bookmarks_v1;
ALTER TABLE notes RENAME TO notes_v1;
)";
constexpr const char* kCopyVersion1 = R"(
INSERT INTO bookmarks(book, chapter, verse, last_book, last_chapter, last_verse, folder, created)
  SELECT book, chapter, verse, book, chapter, verse, '', created FROM bookmarks_v1;
INSERT INTO notes(book, chapter, verse, last_book, last_chapter, last_verse, text, created, modified)
  SELECT book, chapter, verse, book, chapter, verse, text, modified, modified FROM notes_v1;
DROP TABLE bookmarks_v1;
DROP TABLE notes_v1;
)";

int Version(SqliteDb& db) { return static_cast<int>(db.QueryInteger("PRAGMA user_version")); }

}  // namespace

bool NotesFileIsNewer(SqliteDb& db) { return Version(db) > kNotesSchemaVersion; }

int PrepareNotesSchema(SqliteDb& db) {
  const int version = Version(db);
  if (version == kNotesSchemaVersion || version > kNotesSchemaVersion) return version;
  if (version < 2) {
    if (version == 1) db.Execute(kFromVersion1);
    db.Execute(kCreateVersion2);
    if (version == 1) db.Execute(kCopyVersion1);
  }
  db.Execute(kAddVersion3);
  db.Execute("PRAGMA user_version = " + std::to_string(kNotesSchemaVersion));
  return version;
}

}  // namespace vl
