#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text/text_encoding.h"

// The forms readers of a Bible's language type for its books besides the
// beginnings of their names: abbreviations ('Gn', 'Hch', '1 Co') and long
// forms ('San Juan', 'Hechos de los Apóstoles'). The importer writes them
// into the Bible's folder as a side file of UTF-8 lines, each a canonical
// book number (1-66), a tab, and its forms separated by "|"; a line that
// starts with "#" says nothing. A form may name several books ('He').
namespace vl {

inline constexpr std::string_view kBookFormsFileName = "booknames.txt";

// Upper-cased in the code page, accents left off, blanks removed:
// 'Génesis' and 'GENESIS' both give 'GENESIS', '1 Co' gives '1CO'. In a
// UTF-8 folder, Unicode's folding does the same for any script.
std::string FoldForLookup(std::string_view text, TextEncoding encoding = TextEncoding::kWindows1252);

class BookForms {
 public:
  BookForms() = default;
  // The side file's content; lines that are not of the form are skipped.
  // The forms are kept in the Bible's encoding, as typed references are.
  static BookForms Parse(std::string_view utf8, TextEncoding encoding = TextEncoding::kWindows1252);
  // The side file of the Bible whose Old Testament prefix this is: it lies
  // in the folder above the map file's. Missing or unreadable: no forms.
  static BookForms LoadFor(const std::string& oldTestamentPrefix,
                           TextEncoding encoding = TextEncoding::kWindows1252);

  // The canonical books (1-66) a typed book part names, in book order.
  std::vector<int> BooksOf(std::string_view typedBook) const;

  // A form of more than one word that the reference (upper-cased) begins
  // with, followed by a blank or its end: how many characters it takes, 0
  // when none. The longest one wins.
  std::size_t LeadingPhraseLength(std::string_view reference) const;

  bool Empty() const { return forms_.empty(); }

 private:
  std::unordered_map<std::string, std::vector<int>> forms_;  // folded
  std::vector<std::string> phrases_;                          // folded, words kept apart by one blank
  TextEncoding encoding_ = TextEncoding::kWindows1252;
};

}  // namespace vl
