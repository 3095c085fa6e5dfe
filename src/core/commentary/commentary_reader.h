#pragma once

#include <string>
#include <vector>

#include "core/commentary/commentary_catalogue.h"
#include "core/commentary/commentary_note.h"

// Reads an imported commentary's notes by verse keys. Each call reads the
// chapter files it needs; nothing is kept between calls but the catalogue.
namespace vl {

class CommentaryReader {
 public:
  // Reads the catalogue; throws AppError when it cannot.
  explicit CommentaryReader(std::string folder);

  const std::string& Folder() const { return folder_; }
  const CommentaryCatalogue& Catalogue() const { return catalogue_; }

  // True when the commentary has any note on the book.
  bool CoversBook(int book) const;

  // The chapter's notes in verse order: the book's introduction first (with
  // chapter 1), then the chapter's, then the notes on its verses. Throws
  // AppError for a notes file that is damaged or cannot be read; a chapter
  // without one has no notes.
  std::vector<CommentaryNote> NotesOfChapter(int book, int chapter) const;

  // The notes on any verse of the range, in verse order, introductions
  // left out; errors as above.
  std::vector<CommentaryNote> NotesOfVerses(const VerseRange& range) const;
  std::vector<CommentaryNote> NotesOfVerse(const VerseKey& key) const { return NotesOfVerses(VerseRange::Single(key)); }

 private:
  std::vector<CommentaryNote> ReadChapter(int book, int chapter) const;
  std::vector<int> ChaptersWithNotes(int book) const;

  std::string folder_;
  CommentaryCatalogue catalogue_;
};

}  // namespace vl
