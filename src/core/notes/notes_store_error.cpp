#include "core/notes/notes_store_error.h"

#include <sqlite3.h>

namespace vl {
namespace {

int NumberOf(NotesFault fault) {
  switch (fault) {
    case NotesFault::Locked: return err::PermissionDenied;
    case NotesFault::Unwritable: return err::PathFileAccessError;
    case NotesFault::Damaged:
    case NotesFault::Newer: break;
  }
  return err::BadFileNameOrNumber;
}

std::string Describe(NotesFault fault, const std::string& path) {
  switch (fault) {
    case NotesFault::Damaged: return "The notes file " + path + " is damaged";
    case NotesFault::Locked: return "The notes file " + path + " is in use by another copy of the program";
    case NotesFault::Unwritable: return "The notes file " + path + " cannot be written";
    case NotesFault::Newer: return "The notes file " + path + " was written by a newer version of the program";
  }
  return path;
}

}  // namespace

NotesStoreError::NotesStoreError(NotesFault fault, const std::string& path, const std::string& detail)
    : AppError(NumberOf(fault), Describe(fault, path) + (detail.empty() ? "" : " (" + detail + ")"), path),
      fault_(fault) {}

NotesFault FaultOfSqliteCode(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return NotesFault::Locked;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_AUTH: return NotesFault::Unwritable;
    default: return NotesFault::Damaged;
  }
}

}  // namespace vl
