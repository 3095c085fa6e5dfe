#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/canon/canon_books.h"

// The names the data folder gives the books of the canon (CanonBook::dataName:
// no blank and at most 15 characters, so that a name can be typed whole as a
// reference), and the short forms references are written with.
namespace vl::import {

// The shortest beginning of the book's name with at least three letters
// (digits not counted: '1Chr') that the reader's book lookup takes to this
// same book; the whole name when no shorter one does. Used for references,
// so that they fit the dictionary's narrow reference list.
std::string_view BookAbbreviation(int book);

// The same with at least two letters ('Ps'), for the rare reference too
// long for the list with three.
std::string_view ShortestBookPrefix(int book);

// The same over any list of names in search order (a translation's own),
// for the name at index.
std::string ShortestPrefixOf(const std::vector<std::string>& names, int index, int minLetters);

// Names that FindBook could never reach: a name that begins an earlier
// book's name (Old Testament first, file order) is shadowed by it. Empty
// when every name can be typed.
std::string ShadowedBookNames(std::span<const CanonBook> books);
std::string ShadowedBookNames(const std::vector<std::string>& names);

// The name a book gets in the data folder from its name in a translation's
// language (UTF-8, as SWORD's locales give it): its letters and digits in
// Windows-1252, blanks and punctuation left out ('1 Reyes' gives '1Reyes',
// '1. Mose' '1Mose'), cut to the map file's 15 characters. nullopt when a
// letter has no Windows-1252 character.
std::optional<std::string> TypedBookName(std::string_view localizedUtf8);

// The data folder's names of the canon, in Windows-1252, canonical order.
std::vector<std::string> EnglishBookNames();

}  // namespace vl::import
