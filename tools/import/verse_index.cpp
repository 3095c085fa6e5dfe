/*
 * Answers whether a book, chapter or verse exists in the imported counts, with books, chapters and
 * verses all numbered from 1.
 */
#include "import/verse_index.h"

namespace vl::import {

bool VerseIndex::HasChapter(int book, int chapter) const {
  const std::vector<int>* chapters = Chapters(book);
  // A chapter listed with zero verses counts as absent.
  return chapters && chapter >= 1 && static_cast<std::size_t>(chapter) <= chapters->size() &&
         (*chapters)[static_cast<std::size_t>(chapter - 1)] > 0;
}

bool VerseIndex::HasVerse(int book, int chapter, int verse) const {
  // HasChapter is checked first, so Chapters(book) is not null when it is dereferenced.
  return HasChapter(book, chapter) && verse >= 1 && verse <= (*Chapters(book))[static_cast<std::size_t>(chapter - 1)];
}

const std::vector<int>* VerseIndex::Chapters(int book) const {
  if (book < 1 || static_cast<std::size_t>(book) > counts_.size()) return nullptr;
  return &counts_[static_cast<std::size_t>(book - 1)];
}

}  // namespace vl::import
