/*
 * Fetches the text lines of many verses, reading each book file once for the run of keys in that
 * book; a key whose verse is not found keeps an empty line.
 */
#include "core/wordstudy/verse_lines.h"

#include <optional>

#include "core/canon/chapter_verses.h"
#include "core/files/data_files.h"
#include "core/files/line_reader.h"
#include "core/store/map_file.h"
#include "core/store/scripture_store.h"

namespace vl {

std::vector<std::string> ReadVerseLines(const std::array<std::string, 2>& prefixes, const std::vector<VerseKey>& keys,
                                        TextEncoding encoding, const BibleBooks& books) {
  std::vector<std::string> lines(keys.size());
  // One map file per testament, read on first need and reused for later books.
  std::array<std::optional<std::vector<BookRecord>>, 2> maps;
  std::string buffer;
  std::size_t k = 0;
  while (k < keys.size()) {
    const int book = keys[k].book;
    std::size_t end = k;
    while (end < keys.size() && keys[end].book == book) ++end;
    // A book with no place gets row -1, which skips the file read and leaves its keys empty.
    const BookPlace place = books.PlaceOf(book).value_or(BookPlace{0, -1});
    auto& map = maps[static_cast<std::size_t>(place.testament)];
    if (!map) map = ReadMapFile(prefixes[static_cast<std::size_t>(place.testament)], encoding);
    if (place.row >= 0 && static_cast<std::size_t>(place.row) < map->size()) {
      const std::string path = BookFilePath(prefixes[static_cast<std::size_t>(place.testament)],
                                            ListedName((*map)[static_cast<std::size_t>(place.row)]), encoding);
      // buffer is reused for each book; lines[k] copies the line, since a view into buffer would
      // not survive the next book.
      LineReader reader(ReadDataFileInto(path, buffer));
      std::string_view line;
      int chapter = 0;
      while (k < end && reader.Next(line)) {
        if (IsChapterLine(line)) {
          chapter = static_cast<int>(ChapterNumberOf(line));
          continue;
        }
        const std::optional<int> verse = LeadingVerseNumber(line);
        if (!verse) continue;
        while (k < end && VerseKey{book, chapter, *verse} > keys[k]) ++k;  // a verse the Bible lacks
        if (k < end && keys[k] == VerseKey{book, chapter, *verse}) lines[k++] = line;
      }
    }
    k = end;
  }
  return lines;
}

}  // namespace vl
