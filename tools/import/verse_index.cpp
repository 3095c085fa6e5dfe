#include "import/verse_index.h"

namespace vl::import {

bool VerseIndex::HasChapter(int book, int chapter) const {
  return book >= 0 && static_cast<std::size_t>(book) < counts_.size() && chapter >= 1 &&
         static_cast<std::size_t>(chapter) <= counts_[static_cast<std::size_t>(book)].size() &&
         counts_[static_cast<std::size_t>(book)][static_cast<std::size_t>(chapter - 1)] > 0;
}

bool VerseIndex::HasVerse(int book, int chapter, int verse) const {
  return HasChapter(book, chapter) && verse >= 1 &&
         verse <= counts_[static_cast<std::size_t>(book)][static_cast<std::size_t>(chapter - 1)];
}

}  // namespace vl::import
