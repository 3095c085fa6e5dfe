/*
 * Reads a commentary's notes from one file per chapter under the folder. ReadChapter is the only
 * step that touches the disk: it parses one file, gives nothing when the file is absent, and
 * refuses any note whose range leaves that chapter. NotesOfChapter puts the book's chapter-0 file
 * before chapter 1's own notes. NotesOfVerses walks the range book by book, lists the notes folder
 * only when the range spans more than one chapter, and keeps the notes that overlap the range and
 * are not introductions. The catalogue, read in the constructor, is the only state kept between
 * calls; CoversBook binary-searches its books, so they must be sorted.
 */
#include "core/commentary/commentary_reader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>
#include <tuple>

#include "core/commentary/note_format.h"
#include "core/files/data_files.h"
#include "core/text/app_error.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

// Closed ranges meet when each starts no later than the other ends: 3:16-3:18 and 3:18-4:2 share
// 3:18, while 3:16-3:17 and 3:18 do not.
bool Overlaps(const VerseRange& a, const VerseRange& b) { return a.first <= b.last && b.first <= a.last; }

void SortByVerses(std::vector<CommentaryNote>& notes) {
  // A stable sort keeps the file's order among notes with the same first and last verse.
  std::stable_sort(notes.begin(), notes.end(), [](const CommentaryNote& a, const CommentaryNote& b) {
    return std::tie(a.range.first, a.range.last) < std::tie(b.range.first, b.range.last);
  });
}

}  // namespace

CommentaryReader::CommentaryReader(std::string folder)
    : folder_(std::move(folder)), catalogue_(LoadCommentaryCatalogue(folder_)) {}

bool CommentaryReader::CoversBook(int book) const {
  return std::binary_search(catalogue_.books.begin(), catalogue_.books.end(), book);
}

std::vector<CommentaryNote> CommentaryReader::ReadChapter(int book, int chapter) const {
  const fs::path path = fs::path(folder_) / ChapterNotesPath(book, chapter);
  const std::optional<std::string> text = ReadDataFileIfPresent(path.string(), "The commentary file");
  if (!text) return {};
  std::vector<CommentaryNote> notes = ParseNotes(*text, path.string());
  for (const CommentaryNote& note : notes) {
    const VerseRange& r = note.range;
    // A note outside the file's chapter is refused rather than kept, because the callers choose
    // files by chapter and would never look for that note in this one.
    if (r.first.book != book || r.first.chapter != chapter || r.last.book != book || r.last.chapter != chapter) {
      throw AppError(err::BadFileNameOrNumber, "The commentary file " + path.string() + " holds a note on " +
                                                   FormatVerseRanges({r}) + ", which is not in its chapter");
    }
  }
  return notes;
}

std::vector<CommentaryNote> CommentaryReader::NotesOfChapter(int book, int chapter) const {
  // Chapter 0 is refused here, so the book's introduction comes only together with chapter 1.
  if (!CoversBook(book) || chapter < 1) return {};
  // The chapter-0 file holds the book's introduction and goes first, unsorted. Chapter
  // introductions have verse 0, so the sort puts them before verse notes: 3.0 sorts before 3.1.
  std::vector<CommentaryNote> notes = chapter == 1 ? ReadChapter(book, 0) : std::vector<CommentaryNote>{};
  std::vector<CommentaryNote> own = ReadChapter(book, chapter);
  SortByVerses(own);
  notes.insert(notes.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
  return notes;
}

// The chapters of a book that have a notes file, from the folder itself.
std::vector<int> CommentaryReader::ChaptersWithNotes(int book) const {
  std::vector<int> chapters;
  std::error_code ec;
  // A listing error, such as a missing book folder, ends the loop and returns whatever was
  // gathered.
  for (fs::directory_iterator it(fs::path(folder_) / "notes" / std::to_string(book), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string stem = it->path().stem().string();
    int chapter = 0;
    const auto [stop, error] = std::from_chars(stem.data(), stem.data() + stem.size(), chapter);
    // The whole stem must be a number above 0. "12" counts; "12a" does not, and neither does "0",
    // the book introduction's file.
    if (error == std::errc() && stop == stem.data() + stem.size() && chapter > 0) chapters.push_back(chapter);
  }
  std::sort(chapters.begin(), chapters.end());
  return chapters;
}

std::vector<CommentaryNote> CommentaryReader::NotesOfVerses(const VerseRange& range) const {
  std::vector<CommentaryNote> notes;
  for (int book = range.first.book; book <= range.last.book; ++book) {
    if (!CoversBook(book)) continue;
    std::vector<int> chapters;
    // With a single chapter, its file is read directly; if that file is absent, ReadChapter gives
    // nothing.
    if (range.first.book == range.last.book && range.first.chapter == range.last.chapter) {
      chapters.push_back(range.first.chapter);  // the common case needs no folder listing
    } else {
      chapters = ChaptersWithNotes(book);
    }
    for (int chapter : chapters) {
      // Verse 999 stands for the chapter's end and verse 1 for its start. For a range
      // 43.3.16-43.5.2, chapters 3, 4 and 5 are read and the rest are skipped.
      if (chapter < 1 || VerseKey{book, chapter, 999} < range.first || range.last < VerseKey{book, chapter, 1}) continue;
      for (CommentaryNote& note : ReadChapter(book, chapter)) {
        if (!note.IsIntroduction() && Overlaps(note.range, range)) notes.push_back(std::move(note));
      }
    }
  }
  // Notes gathered across several chapters or books are put in verse order once, at the end.
  SortByVerses(notes);
  return notes;
}

}  // namespace vl
