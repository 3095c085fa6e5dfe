#pragma once

#include <vector>

// How many chapters each canonical book has, and how many verses each
// chapter, as imported; used to keep references to passages that exist.
namespace vl::import {

class VerseIndex {
 public:
  // verseCounts[book - 1][chapter - 1] for canonical book 1-66; a book
  // absent from the text has none.
  explicit VerseIndex(std::vector<std::vector<int>> verseCounts) : counts_(std::move(verseCounts)) {}

  bool HasChapter(int book, int chapter) const;  // book 1-66
  bool HasVerse(int book, int chapter, int verse) const;

 private:
  const std::vector<int>* Chapters(int book) const;

  std::vector<std::vector<int>> counts_;
};

}  // namespace vl::import
