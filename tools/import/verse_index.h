#pragma once

#include <vector>

// How many chapters each canonical book has, and how many verses each
// chapter, as imported; used to keep references to passages that exist.
namespace vl::import {

class VerseIndex {
 public:
  // verseCounts[book][chapter - 1]; a book absent from the text has none.
  explicit VerseIndex(std::vector<std::vector<int>> verseCounts) : counts_(std::move(verseCounts)) {}

  bool HasChapter(int book, int chapter) const;
  bool HasVerse(int book, int chapter, int verse) const;

 private:
  std::vector<std::vector<int>> counts_;
};

}  // namespace vl::import
