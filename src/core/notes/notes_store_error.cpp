/*
 * Turns a NotesFault, or a failed SQLite call, into the error the reader sees: an AppError whose
 * number depends on the fault and whose message names the file and gives a reason in the reader's
 * words. The SQLite helpers look only at the primary result code, the low byte, so an extended
 * code maps as its primary one.
 */
#include "core/notes/notes_store_error.h"

#include <sqlite3.h>

namespace vl {
namespace {

// Locked and Unwritable get numbers of their own; Damaged and Newer fall through to the shared one
// below.
int NumberOf(NotesFault fault) {
  switch (fault) {
    case NotesFault::Locked: return err::PermissionDenied;
    case NotesFault::Unwritable: return err::PathFileAccessError;
    case NotesFault::Damaged:
    case NotesFault::Newer: break;
  }
  return err::BadFileNameOrNumber;
}

std::string Reason(NotesFault fault, const std::string& given) {
  switch (fault) {
    case NotesFault::Damaged: return "it is damaged";
    case NotesFault::Locked: return "another program keeps it locked";
    case NotesFault::Newer: return "it was written by a newer version of the program";
    case NotesFault::Unwritable: break;
  }
  // Only Unwritable uses the caller's reason, and an empty one gets a general line.
  return given.empty() ? "it cannot be written" : given;
}

std::string Describe(const std::string& path, const std::string& reason) {
  return "The notes file " + path + " cannot be used: " + reason;
}

}  // namespace

NotesStoreError::NotesStoreError(NotesFault fault, const std::string& path, const std::string& reason)
    : AppError(NumberOf(fault), Describe(path, Reason(fault, reason)), path), fault_(fault) {}

NotesStoreError::NotesStoreError(const WriteProblem& problem, const std::string& path)
    : AppError(NumberOf(NotesFault::Unwritable), Describe(path, problem.words), path),
      fault_(NotesFault::Unwritable),
      problem_(problem.kind) {}

NotesFault FaultOfSqliteCode(int code) {
  // Masking with 0xff keeps the primary code, so an extended code such as SQLITE_IOERR_WRITE
  // counts as SQLITE_IOERR.
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return NotesFault::Locked;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_AUTH: return NotesFault::Unwritable;
    // Any code not listed, such as SQLITE_CORRUPT or SQLITE_NOTADB, is treated as a damaged file.
    default: return NotesFault::Damaged;
  }
}

std::optional<WriteProblem> ProblemOfSqliteFailure(int code, const std::string& path) {
  // A full disk is known from SQLite's code alone; otherwise the file system is asked about path,
  // and that may know nothing either.
  if ((code & 0xff) == SQLITE_FULL) return WriteProblem{WriteProblem::Kind::kDiskFull, DiskFullWords()};
  return WriteProblemOf(path);
}

std::string ReasonOfSqliteFailure(int code, const std::string& message, const std::string& path) {
  const std::optional<WriteProblem> problem = ProblemOfSqliteFailure(code, path);
  return problem ? problem->words : message;
}

}  // namespace vl
