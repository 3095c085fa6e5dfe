// The notes file on import: any input is refused with the store left as it
// was, or merged so that importing the store's own export adds nothing more.
// A note of the reader's own is there first, so that "as it was" can fail.

#include <filesystem>
#include <memory>

#include "core/notes/notes_exchange.h"
#include "core/notes/notes_store.h"
#include "core/text/app_error.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Folder& folder = fuzz::TheFolder();
  std::error_code ec;
  std::filesystem::remove_all(folder / "notes", ec);
  vl::NotesStore store(folder / "notes/notes.sqlite");
  store.SaveNote(vl::VerseRange::Single({43, 3, 16}), "Mine");
  store.SetHighlight({{19, 23, 1}}, 2);
  const std::string before = vl::ExportNotes(store);

  vl::NotesImportReport report;
  try {
    report = vl::ImportNotes(store, fuzz::AsText(data, size));
  } catch (const vl::AppError&) {
    FUZZ_CHECK(vl::ExportNotes(store) == before);
    return 0;
  }
  FUZZ_CHECK(report.bookmarks >= 0 && report.highlights >= 0 && report.notes >= 0);
  const std::string after = vl::ExportNotes(store);
  const vl::NotesImportReport again = vl::ImportNotes(store, after);
  FUZZ_CHECK(again.bookmarks == 0 && again.highlights == 0 && again.notes == 0 && again.notesMerged == 0);
  FUZZ_CHECK(vl::ExportNotes(store) == after);
  return 0;
}
