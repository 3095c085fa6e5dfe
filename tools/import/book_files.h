#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/canon/verse_key.h"
#include "import/code_page_mapping.h"
#include "import/folder_text.h"
#include "import/sword_library.h"
#include "import/verse_text.h"

// The books of a Bible as the data folder writes them: first every verse
// stripped of its markup (UTF-8), so that the folder's encoding can be
// chosen with the whole text known, then the book files and map records in
// that encoding.
namespace vl::import {

class DataFolderWriter;
class WordStudyImport;

struct StrippedBook {
  int book = 0;  // canonical, 1-66
  // chapters[c][v]; a Psalm's leading title taken out of verse 1 when asked.
  std::vector<std::vector<VerseText>> chapters;
};

struct BookTextOptions {
  VerseTextOptions verse;
  bool psalmTitles = true;  // a Psalm's title on a line of its own before verse 1
};

// Each verse's text and its title as the book files would write them.
bool WritesTitle(const BookTextOptions& options, std::size_t verse, const VerseText& text);

// The verses of raw, stripped; fit is shown every text the book files
// write, mapped to the code page, and each verse's mapped text is passed to
// onVerse (the names' spelling reads the code page).
std::vector<StrippedBook> StripBooks(const std::vector<RawBook>& raw, const BookTextOptions& options,
                                     cp1252::CodePageMapper& fit,
                                     const std::function<void(const std::string& mapped)>& onVerse);

struct WrittenBooks {
  int books = 0, chapters = 0, verses = 0, emptyVerses = 0, psalmTitles = 0;
  int testamentBooks[2] = {0, 0};
  int testamentVerses[2] = {0, 0};
  std::array<std::vector<int>, 2> rows;          // canonical books (1-66) of each testament's map
  std::vector<std::vector<int>> verseCounts;     // by canonical index, then chapter
};

// Adds each book's file and the two map files to writer, in text's encoding.
// names: the 66 books' names in that encoding; study, when given, gets
// every verse (raw[b] is the markup of books[b]).
WrittenBooks WriteBooks(const std::vector<StrippedBook>& books, const std::vector<RawBook>& raw,
                        const std::vector<std::string>& names, const BookTextOptions& options, FolderText& text,
                        WordStudyImport* study, DataFolderWriter& writer);

}  // namespace vl::import
