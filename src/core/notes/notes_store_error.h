#pragma once

#include <string>

#include "core/text/app_error.h"

namespace vl {

// Why the notes file could not be opened, so that the window can say which
// and offer the one remedy that fits.
enum class NotesFault {
  Damaged,     // not a database, or one that fails its check: can be set aside
  Locked,      // another copy of the program has it open
  Unwritable,  // the folder or the file cannot be written
  Newer,       // written by a later version of the program
};

class NotesStoreError : public AppError {
 public:
  NotesStoreError(NotesFault fault, const std::string& path, const std::string& detail);
  NotesFault Fault() const noexcept { return fault_; }

 private:
  NotesFault fault_;
};

// The fault a failed SQLite call points to.
NotesFault FaultOfSqliteCode(int code);

}  // namespace vl
