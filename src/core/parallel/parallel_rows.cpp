/*
 * Builds the parallel view's rows. For each key, in order, it asks each Bible's reader for that
 * key's chapter and looks the verse up by number, so each cell holds the verse, is empty, or notes
 * a missing book.
 */
#include "core/parallel/parallel_rows.h"

namespace vl {

std::vector<ParallelRow> AlignVerses(const std::vector<VerseKey>& keys, const std::vector<ChapterReader>& bibles) {
  std::vector<ParallelRow> rows;
  rows.reserve(keys.size());
  // The book each Bible last said it lacks: said once per run of its rows.
  std::vector<int> bookNoted(bibles.size(), 0);
  for (const VerseKey& key : keys) {
    ParallelRow row{key, {}};
    row.cells.reserve(bibles.size());
    for (std::size_t b = 0; b < bibles.size(); ++b) {
      const ChapterVerses& chapter = bibles[b](key.book, key.chapter);
      ParallelCell cell;
      if (chapter.bookMissing) {
        cell.kind = bookNoted[b] == key.book ? ParallelCell::Kind::Unread : ParallelCell::Kind::NoBook;
        bookNoted[b] = key.book;
      } else {
        bookNoted[b] = 0;
        const auto verse = chapter.verses.find(key.verse);
        if (verse != chapter.verses.end()) cell = {ParallelCell::Kind::Text, verse->second};
      }
      row.cells.push_back(std::move(cell));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace vl
