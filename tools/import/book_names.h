#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The 66 books of the Protestant canon in canonical order: their OSIS
// identifiers and the names the data folder gives them. A name has no blank
// and at most 15 characters, so that it can be typed whole as a reference.
namespace vl::import {

struct CanonicalBook {
  std::string_view osis;  // 'Gen', '1Sam', 'Rev'
  std::string_view name;  // 'Genesis', '1Samuel', 'Revelation'
  int testament;          // 0 Old, 1 New
};

std::span<const CanonicalBook> CanonicalBooks();

// The book with this OSIS identifier, or nullptr.
const CanonicalBook* BookByOsis(std::string_view osis);

// Position of the book in CanonicalBooks(), or -1.
int BookIndex(std::string_view osis);

// The shortest beginning of the book's name with at least three letters
// (digits not counted: '1Chr') that the reader's book lookup takes to this
// same book; the whole name when no shorter one does. Used for references,
// so that they fit the dictionary's narrow reference list.
std::string_view BookAbbreviation(int index);

// The same with at least two letters ('Ps'), for the rare reference too
// long for the list with three.
std::string_view ShortestBookPrefix(int index);

// The same over any list of names in search order (a translation's own).
std::string ShortestPrefixOf(const std::vector<std::string>& names, int index, int minLetters);

// Names that FindBook could never reach: a name that begins an earlier
// book's name (Old Testament first, file order) is shadowed by it. Empty
// when every name can be typed.
std::string ShadowedBookNames(std::span<const CanonicalBook> books);
std::string ShadowedBookNames(const std::vector<std::string>& names);

// The name a book gets in the data folder from its name in a translation's
// language (UTF-8, as SWORD's locales give it): its letters and digits in
// Windows-1252, blanks and punctuation left out ('1 Reyes' gives '1Reyes',
// '1. Mose' '1Mose'), cut to the map file's 15 characters. nullopt when a
// letter has no Windows-1252 character.
std::optional<std::string> TypedBookName(std::string_view localizedUtf8);

// The English names above, in Windows-1252, canonical order.
std::vector<std::string> EnglishBookNames();

}  // namespace vl::import
