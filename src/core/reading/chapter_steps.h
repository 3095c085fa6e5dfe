#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/text/text_encoding.h"

namespace vl {

// A chapter as the main window's lists hold it: the testament box's index,
// the book list's row and the chapter list's row, each from 0.
struct ChapterPlace {
  int testament = 0;
  int book = 0;
  int chapter = 0;
  friend bool operator==(const ChapterPlace&, const ChapterPlace&) = default;
};

// The chapter counts of every book, per testament, in map-file order.
using ChapterCounts = std::array<std::vector<int>, 2>;

// The chapter counts from the two testaments' map files.
ChapterCounts ReadChapterCounts(const std::array<std::string, 2>& prefixes,
                                TextEncoding encoding = TextEncoding::kWindows1252);

// The chapter next to from (step +1) or before it (step -1), going on into
// the neighbouring book and testament and passing over books without
// chapters; nullopt at either end of the Bible. A place the counts do not
// hold steps from the nearest one: a book without a chapter selected steps
// to its first (or, backwards, its last) chapter.
std::optional<ChapterPlace> StepChapter(const ChapterCounts& counts, ChapterPlace from, int step);

}  // namespace vl
