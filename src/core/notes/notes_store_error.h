#pragma once

#include <optional>
#include <string>

#include "core/files/write_problem.h"
#include "core/text/app_error.h"

namespace vl {

// Why the notes file could not be opened, so that the window can say which
// and offer the one remedy that fits.
enum class NotesFault {
  Damaged,     // not a database, or one that fails its check: can be set aside
  Locked,      // another program holds it locked longer than a change waits
  Unwritable,  // the folder or the file cannot be written
  Newer,       // written by a later version of the program
};

// "The notes file … cannot be used: " and why, in a reader's words.
class NotesStoreError : public AppError {
 public:
  // reason: for Unwritable, what is wrong (SQLite's words when nothing better is known).
  NotesStoreError(NotesFault fault, const std::string& path, const std::string& reason = {});
  NotesStoreError(const WriteProblem& problem, const std::string& path);
  NotesFault Fault() const noexcept { return fault_; }
  // What the file system says is wrong, when it said.
  const std::optional<WriteProblem::Kind>& Problem() const noexcept { return problem_; }

 private:
  NotesFault fault_;
  std::optional<WriteProblem::Kind> problem_;
};

// The fault a failed SQLite call points to.
NotesFault FaultOfSqliteCode(int code);

// What kept a call on the file at path from writing: a full disk as SQLite
// says, or what the file system says is wrong there; none when neither knows.
std::optional<WriteProblem> ProblemOfSqliteFailure(int code, const std::string& path);

// The same in a reader's words, or else SQLite's message.
std::string ReasonOfSqliteFailure(int code, const std::string& message, const std::string& path);

}  // namespace vl
