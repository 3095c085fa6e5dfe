#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vl {

class NotesStore;

// The reader's notes file for export and import: UTF-8 text, one JSON object
// a line, references written as 'John 3:16'. The first line names the format,
// the last counts the records, so that a file cut short is noticed:
//
//   {"format":"versalume-notes","version":1}
//   {"bookmark":"John 3:16","folder":"Gospel","created":"2026-12-13T09:55:12Z"}
//   {"highlight":"Psalms 23:1","colour":2}
//   {"note":"John 3:16-18","text":"...","created":"...","modified":"..."}
//   {"end":3}
std::string ExportNotes(const NotesStore& store);

// Writes the export to a file: to a temporary file beside it first, so that
// a failure never leaves half a file under the name. Throws AppError.
void ExportNotesToFile(const NotesStore& store, const std::string& path);

// What an import added.
struct NotesImportReport {
  int bookmarks = 0;
  int highlights = 0;  // verses coloured or given another colour
  int notes = 0;
  int notesMerged = 0;  // the imported text added below a different note on the same verses
  int alreadyThere = 0;
  // 'Added 2 bookmarks, 1 highlight and 3 notes; 1 note merged; 4 already there.'
  std::string Summary() const;
};

// The most a note may hold: a long study, never a book. A larger note is
// refused by import, so that no note can make a pane or a window wait.
constexpr std::size_t kMostNoteBytes = 1024 * 1024;

// Merges a file's records into the store as one change. A file that is not
// whole and well formed (a note over kMostNoteBytes, a time that is not
// written as the export writes one) is refused with an AppError naming the
// line, and the store is left as it was.
NotesImportReport ImportNotes(NotesStore& store, std::string_view text);
NotesImportReport ImportNotesFromFile(NotesStore& store, const std::string& path);

}  // namespace vl
