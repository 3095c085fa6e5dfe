#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/canon/bible_books.h"
#include "core/text/text_encoding.h"

namespace vl {

// The six items of "bible.dat": commas and line ends separate them, blanks
// before an item are skipped, a quoted item keeps its commas and blanks.
// Error 62 when fewer than six items are there; error 52 when a file item
// holds control characters (a binary file is no catalogue).
std::vector<std::string> ReadCatalogueItems(std::string_view content);

// The values that start-up derives from the catalogue. Paths are native
// (UTF-8 here), joined to the application folder as the catalogue says.
struct Catalogue {
  std::string title;                      // item 1, in the folder's encoding
  std::array<std::string, 2> prefixes;    // items 2 and 3: testament 0 and 1
  std::string wordDictionaryPath;         // item 4
  std::string namesDictionaryPath;        // item 5, as read
  std::string unitsTable;                 // item 6
  // How the folder's text is written (its format file), and which books
  // its map rows hold (its books file; the whole canon without one).
  TextEncoding encoding = TextEncoding::kWindows1252;
  std::string language;  // the text's language, when the format file gives it
  bool rightToLeft = false;  // lines run right to left (Hebrew, Arabic)
  BibleBooks books;
};

inline constexpr std::string_view kCatalogueFileName = "bible.dat";

Catalogue LoadCatalogue(std::string_view applicationFolder);

}  // namespace vl
