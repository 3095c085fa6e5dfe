/*
 * Turns raw books into book files and map files in two passes. StripBooks runs first: it strips
 * each verse's markup, lifts a Psalm's leading title out of its first verse when asked, and shows
 * the mapper every text the files will hold, so the encoding can be chosen with the whole text
 * seen. WriteBooks then takes a FolderText in that encoding and, for each book, builds one file of
 * chapter headings and numbered verse lines ending in CRLF. It adds that file to the writer under
 * ot/ or nt/, appends a record to its testament's map and tallies the counts in WrittenBooks.
 */
#include "import/book_files.h"

#include "core/store/map_file.h"
#include "core/canon/canon_books.h"
#include "import/data_folder.h"
#include "import/psalm_titles.h"
#include "import/word_study_import.h"

namespace vl::import {
namespace {

constexpr std::string_view kCrLf = "\r\n";

}  // namespace

bool WritesTitle(const BookTextOptions& options, std::size_t verse, const VerseText& text) {
  // Only the first verse of a chapter can carry a title. StripBooks and WriteBooks both test it
  // here, so the mapper sees exactly the titles that are later written.
  return verse == 0 && options.psalmTitles && !text.title.empty();
}

std::vector<StrippedBook> StripBooks(const std::vector<RawBook>& raw, const BookTextOptions& options,
                                     cp1252::CodePageMapper& fit,
                                     const std::function<void(const std::string& mapped)>& onVerse) {
  std::vector<StrippedBook> books;
  books.reserve(raw.size());
  for (const RawBook& book : raw) {
    StrippedBook& stripped = books.emplace_back();
    stripped.book = book.book;
    // Psalms are recognised by the OSIS id "Ps".
    const bool psalms = CanonBookNumbered(book.book)->osis == "Ps";
    for (const auto& verses : book.chapters) {
      auto& chapter = stripped.chapters.emplace_back();
      chapter.reserve(verses.size());
      for (std::size_t v = 0; v < verses.size(); ++v) {
        VerseText vt = StripVerseMarkup(verses[v], options.verse);
        // The title is moved out of the text before WritesTitle looks at it, so a Psalm's title
        // counts only once it has been taken.
        if (v == 0 && options.psalmTitles && psalms) TakeLeadingTitle(vt);
        // The mapped title is discarded; the call is there so that fit sees the title, while
        // onVerse gets only verse text.
        if (WritesTitle(options, v, vt)) fit.Map(vt.title);
        onVerse(fit.Map(vt.text));
        chapter.push_back(std::move(vt));
      }
    }
  }
  return books;
}

WrittenBooks WriteBooks(const std::vector<StrippedBook>& books, const std::vector<RawBook>& raw,
                        const std::vector<std::string>& names, const BookTextOptions& options, FolderText& text,
                        WordStudyImport* study, DataFolderWriter& writer) {
  WrittenBooks written;
  // Sized to the whole canon so it can be indexed by canonical position; a book that is absent
  // leaves its entry empty.
  written.verseCounts.resize(CanonBooks().size());
  // Indexed by testament: 0 for the Old Testament, 1 for the New, matching the ot/ and nt/
  // folders.
  std::string maps[2];
  for (std::size_t b = 0; b < books.size(); ++b) {
    const StrippedBook& book = books[b];
    const CanonBook& cb = *CanonBookNumbered(book.book);
    const auto index = static_cast<std::size_t>(book.book - 1);  // in the lists in canon order
    // The map record stores the chapter count as one byte. Books already handled have been added
    // to writer before this throws.
    if (book.chapters.size() > 255) throw ImportError(std::string(cb.dataName) + " has more than 255 chapters");
    std::string file;
    file.reserve(book.chapters.size() * 4096);
    for (std::size_t c = 0; c < book.chapters.size(); ++c) {
      // Chapter index 0 gives the line "CHAPTER 1\r\n".
      file += "CHAPTER " + std::to_string(c + 1);
      file += kCrLf;
      const auto& verses = book.chapters[c];
      for (std::size_t v = 0; v < verses.size(); ++v) {
        const VerseText& vt = verses[v];
        // The title takes its own unnumbered line before verse 1.
        if (WritesTitle(options, v, vt)) {
          file += text.Write(vt.title);
          file += kCrLf;
          ++written.psalmTitles;
        }
        const std::string line = text.Write(vt.text);
        if (study) {
          // The verse key is one-based, and raw[b] must have the same chapters and verses as
          // books[b].
          study->AddVerse({book.book, static_cast<int>(c + 1), static_cast<int>(v + 1)},
                          raw[b].chapters[c][v], line, vt.title);
        }
        // An empty verse is counted but still written, e.g. "5 \r\n".
        if (line.empty()) ++written.emptyVerses;
        file += std::to_string(v + 1);
        file += ' ';
        file += line;
        file += kCrLf;
      }
      written.verseCounts[index].push_back(static_cast<int>(verses.size()));
      written.verses += static_cast<int>(verses.size());
      written.testamentVerses[cb.testament] += static_cast<int>(verses.size());
    }
    written.chapters += static_cast<int>(book.chapters.size());
    ++written.books;
    ++written.testamentBooks[cb.testament];
    written.rows[static_cast<std::size_t>(cb.testament)].push_back(book.book);
    // names is indexed by canonical position, not by b.
    const std::string& name = names[index];
    maps[cb.testament] += EncodeBookRecord(name, static_cast<std::uint8_t>(book.chapters.size()), text.Encoding());
    // The file name is the book's name converted back to UTF-8, e.g. ot/Genesis.txt for the name
    // Genesis.
    writer.Add(std::string(cb.testament == 0 ? "ot/" : "nt/") + text.ToUtf8(name) + ".txt", std::move(file));
  }
  // Both map files are always added; a testament with no books gets an empty map.
  writer.Add("ot/map.txt", maps[0]);
  writer.Add("nt/map.txt", maps[1]);
  return written;
}

}  // namespace vl::import
