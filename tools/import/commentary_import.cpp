/*
 * Finds a SWORD commentary module and turns it into a commentary folder. ImportCommentary reads
 * every note through SwordCommentary and converts each from OSIS, resolving its references against
 * the note's own first verse. It groups the notes by book and chapter and hands one notes file per
 * chapter, plus the catalogue, to a DataFolderWriter that commits them together. Every refusal
 * throws ImportError before Commit, so a refused module leaves nothing written. CommentarySummary
 * turns the report into the text shown afterwards.
 */
#include "import/commentary_import.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "core/commentary/commentary_catalogue.h"
#include "core/commentary/note_format.h"
#include "import/data_folder.h"
#include "import/osis_note.h"
#include "import/sword_commentary.h"

namespace vl::import {

std::optional<ModuleInfo> FindCommentary(const SwordLibrary& library, const std::string& name) {
  // A name that also names a Bible is left to the Bible import, which RunImport tries next.
  if (library.Find(name, kBibleType)) return std::nullopt;
  return library.Find(name, kCommentaryType);
}

CommentaryReport ImportCommentary(const ModuleInfo& module, const ImportOptions& options, std::ostream& progress) {
  auto say = [&](const std::string& line) {
    if (!options.quiet) progress << line << std::endl;
  };
  std::error_code ec;
  // The writer's own check is on the Bible catalogue, so an existing commentary catalogue is
  // refused here.
  if (std::filesystem::exists(options.outDir / kCommentaryCatalogueFileName, ec) && !options.force) {
    throw ImportError(options.outDir.string() + " already holds a commentary (use --force to replace it)");
  }
  DataFolderWriter writer(options.outDir, options.force);
  const int total = kCanonBooks + 2;  // each book read, the writing, done
  auto tell = [&](int done, ImportStage stage) {
    if (options.onProgress) options.onProgress({done, total, stage});
  };
  tell(0, ImportStage::Books);
  say("Reading " + module.description + " (" + module.name + ")...");
  const SwordCommentary commentary(options.swordPath, module.name);
  const RawCommentary raw = commentary.ReadNotes([&](int book) { tell(book + 1, ImportStage::Books); });
  // Even one entry that the index holds but the library returns empty stops the import, so a
  // partial commentary is never written.
  if (raw.readBackEmpty > 0) {
    throw ImportError("the SWORD library reads " + std::to_string(raw.readBackEmpty) + " of the " +
                      std::to_string(raw.indexed) + " entries of the commentary module " + module.name +
                      " back empty, so its notes cannot be imported whole; it is not imported");
  }
  if (raw.notes.empty()) {
    throw ImportError("the commentary module " + module.name +
                      " reads back empty through the SWORD library: it has no notes to import");
  }

  CommentaryReport report;
  report.module = module.name;
  report.title = module.description.empty() ? module.name : module.description;
  report.outsideCanon = raw.outsideCanon;
  report.byChapter = raw.byChapter;
  NoteReferenceCounts counts;
  std::map<std::pair<int, int>, std::vector<CommentaryNote>> chapters;
  for (const RawNote& entry : raw.notes) {
    // References inside the note are resolved against this first verse of its range.
    const VerseKey& at = entry.range.first;
    CommentaryNote note = ConvertOsisNote(
        entry.markup, entry.range,
        [&](std::string_view osisRef) { return commentary.Resolve(osisRef, at); }, counts);
    // A note whose markup converts to no paragraph is counted as markupOnly and is not written.
    if (note.paragraphs.empty()) {
      ++report.markupOnly;
      continue;
    }
    if (note.IsIntroduction()) ++report.introductions;
    // The std::map keyed by (book, chapter) keeps the files, and the book set built from them, in
    // book-then-chapter order.
    chapters[{at.book, at.chapter}].push_back(std::move(note));
    ++report.notes;
  }
  // Entries may all convert to nothing even though raw.notes was not empty.
  if (report.notes == 0) {
    throw ImportError("the commentary module " + module.name +
                      " reads back empty through the SWORD library: its entries hold no text");
  }
  report.references = counts.cited;
  report.links = counts.linked;

  // The book list is left empty here and filled once the loop below has collected it.
  CommentaryCatalogue catalogue{report.title, module.name, report.notes, {}};
  std::set<int> books;
  for (auto& [place, notes] : chapters) {
    books.insert(place.first);
    // Chapter 0 is not counted among report.chapters, though its notes are still written.
    if (place.second > 0) ++report.chapters;
    writer.Add(ChapterNotesPath(place.first, place.second), FormatNotes(notes));
  }
  catalogue.books.assign(books.begin(), books.end());
  report.books = books.size();
  writer.Add(std::string(kCommentaryCatalogueFileName), FormatCommentaryCatalogue(catalogue));
  say("Writing " + std::to_string(writer.FileCount()) + " files to " + options.outDir.string() + "...");
  tell(kCanonBooks + 1, ImportStage::Writing);
  writer.Commit();
  tell(total, ImportStage::Done);
  return report;
}

std::string CommentarySummary(const CommentaryReport& r, double seconds) {
  std::ostringstream out;
  out << "Imported the commentary '" << r.title << "': " << r.notes << " notes (" << r.introductions
      << " introductions) on " << r.chapters << " chapters of " << r.books << " books"
      << (r.byChapter ? ", each note on a whole chapter" : "") << ".\n";
  out << "References: " << r.links << " of " << r.references << " made links";
  if (r.references > r.links) out << "; the others name no verse of the canon and stay text";
  out << ".\n";
  if (r.markupOnly || r.outsideCanon) {
    out << "Left out: " << r.markupOnly << " entries without text, " << r.outsideCanon
        << " entries on books outside the 66.\n";
  }
  // Rounds to milliseconds: 2.3456 s gives 2346.1, cut to 2346, printed as 2.346.
  out << "Done in " << static_cast<long>(seconds * 1000 + 0.5) / 1000.0 << " s.\n";
  return out.str();
}

}  // namespace vl::import
