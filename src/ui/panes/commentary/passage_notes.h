#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/canon/verse_key.h"
#include "core/commentary/commentary_note.h"
#include "core/reading/shown_passage.h"

namespace vl {

class CommentaryReader;

// The notes a commentary has on what the passage view shows: a chapter's
// notes in order, a lookup's verses' notes, or for a search result those of
// the verse at the caret.
struct CommentaryFound {
  enum class Outcome {
    Notes,       // notes holds them
    NoPassage,   // nothing of the canon is shown
    OffVerse,    // a search result with the caret off any verse
    NotCovered,  // the commentary has no note on the book
    NoNote,      // none on these verses
  };
  Outcome outcome = Outcome::NoPassage;
  std::vector<CommentaryNote> notes;
  // What was looked at, for the messages: "John 3", "John 3:16-18", "John".
  std::string place;
  int book = 0;
};

// Throws AppError for a notes file that is damaged or cannot be read.
CommentaryFound NotesOfPassage(const CommentaryReader& reader, const ShownPassage& passage,
                            const std::optional<VerseKey>& caret);

// The note to bring into view for the caret's verse: the first on it, else
// the last before it; none when there are no notes.
std::optional<std::size_t> NoteForVerse(const std::vector<CommentaryNote>& notes, const VerseKey& verse);

// "John 3:16", "John 3:16-18"; an introduction "John 3, introduction" or
// "John, introduction".
std::string NoteReference(const CommentaryNote& note);

}  // namespace vl
