#pragma once

namespace vl {

class SqliteDb;

// The layout of the notes file that this program writes, kept in the file's
// user_version. Version 1 knew single verses only, bookmarks without folders
// and no highlights.
inline constexpr int kNotesSchemaVersion = 3;

// Creates the tables in a new file or brings an older file up to date, inside
// the caller's transaction. Returns the version the file had (0 when new).
// Throws SqliteFailure; a file from a newer version is left alone (see
// NotesFileIsNewer).
int PrepareNotesSchema(SqliteDb& db);

// Whether the file was written by a later version of the program.
bool NotesFileIsNewer(SqliteDb& db);

}  // namespace vl
