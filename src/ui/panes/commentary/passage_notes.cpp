/*
 * Chooses which commentary notes match what the passage view shows, and names the place they were
 * looked up for. NotesOfPassage picks a chapter, a lookup range or the caret's verse from the
 * passage's kind, and hands Outcome the matching reader call. Outcome checks that the book is
 * covered before making that call, so an uncovered book is never read. NoteForVerse and
 * NoteReference then serve the pane for scrolling and for headings.
 */
#include "ui/panes/commentary/passage_notes.h"

#include <functional>

#include "core/canon/english_books.h"
#include "core/canon/reference_text.h"
#include "core/commentary/commentary_reader.h"

namespace vl {
namespace {

std::string ChapterText(int book, int chapter) {
  return std::string(EnglishBookName(book)) + " " + std::to_string(chapter);
}

CommentaryFound Outcome(const CommentaryReader& reader, int book, std::string place,
                     const std::function<std::vector<CommentaryNote>()>& read) {
  CommentaryFound result;
  result.book = book;
  result.place = std::move(place);
  // NotCovered leaves notes empty but keeps place and book, so the message can still name what was
  // looked at.
  if (!reader.CoversBook(book)) {
    result.outcome = CommentaryFound::Outcome::NotCovered;
    return result;
  }
  result.notes = read();
  result.outcome = result.notes.empty() ? CommentaryFound::Outcome::NoNote : CommentaryFound::Outcome::Notes;
  return result;
}

}  // namespace

CommentaryFound NotesOfPassage(const CommentaryReader& reader, const ShownPassage& passage,
                            const std::optional<VerseKey>& caret) {
  switch (passage.kind) {
    case ShownPassage::Kind::Chapter:
      // A chapter or lookup without a range, like the None kind, falls through to the default
      // result, NoPassage.
      if (!passage.range) break;
      {
        const VerseKey& first = passage.range->first;
        return Outcome(reader, first.book, ChapterText(first.book, first.chapter),
                       [&] { return reader.NotesOfChapter(first.book, first.chapter); });
      }
    case ShownPassage::Kind::Lookup:
      if (!passage.range) break;
      return Outcome(reader, passage.range->first.book, ReferenceText(*passage.range),
                     [&] { return reader.NotesOfVerses(*passage.range); });
    case ShownPassage::Kind::Search:
      // With no caret verse the result is OffVerse, and place and book stay empty.
      if (!caret) {
        CommentaryFound offVerse;
        offVerse.outcome = CommentaryFound::Outcome::OffVerse;
        return offVerse;
      }
      return Outcome(reader, caret->book, ReferenceText(*caret), [&] { return reader.NotesOfVerse(*caret); });
    case ShownPassage::Kind::None:
      break;
  }
  return {};
}

// One pass over the notes. For notes on 3:1-5, 3:6-10 and 3:16, verse 3:12 is in none; index 1 is
// the last starting before it. A verse before every note gets index 0.
std::optional<std::size_t> NoteForVerse(const std::vector<CommentaryNote>& notes, const VerseKey& verse) {
  std::optional<std::size_t> before;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const VerseRange& range = notes[i].range;
    if (range.Contains(verse)) return i;
    if (range.first < verse) before = i;
  }
  if (before) return before;
  if (!notes.empty()) return 0;
  return std::nullopt;
}

std::string NoteReference(const CommentaryNote& note) {
  const VerseKey& first = note.range.first;
  if (!note.IsIntroduction()) return ReferenceText(note.range);
  // Chapter 0 marks a book's introduction; any other chapter is named with it.
  if (first.chapter == 0) return std::string(EnglishBookName(first.book)) + ", introduction";
  return ChapterText(first.book, first.chapter) + ", introduction";
}

}  // namespace vl
