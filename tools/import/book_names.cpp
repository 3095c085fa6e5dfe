/*
 * Derives short and typed forms of book names in the importer's single-byte code page.
 * ShortestPrefixOf finds, for one name, the shortest prefix with enough letters that
 * FirstBookBeginningWith resolves back to that same name. BookAbbreviation and ShortestBookPrefix
 * cache these prefixes for the canon's names, at 3 and 2 letters. ShadowedBookNames reports each
 * name that an earlier name captures, and TypedBookName turns a localized UTF-8 name into
 * code-page letters and digits.
 */
#include "import/book_names.h"

#include <string>
#include <vector>

#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "core/text/code_page.h"

namespace vl::import {
namespace {

// General punctuation and spaces (U+2000-U+206F) and the modifier
// apostrophes: marks between words, never part of a name's letters.
bool IsPunctuation(std::string_view utf8Character) {
  const std::string_view s = utf8Character;
  // Any three-byte character that starts with E2 80 or E2 81 counts as punctuation here; CA BC and
  // CA BB are U+02BC and U+02BB.
  if (s.size() == 3 && s[0] == '\xE2' && (s[1] == '\x80' || s[1] == '\x81')) return true;
  return s.size() == 2 && s[0] == '\xCA' && (s[1] == '\xBC' || s[1] == '\xBB');
}

std::vector<std::string> ShortestAbbreviations(int minLetters) {
  std::vector<std::string> names;
  for (const CanonBook& book : CanonBooks()) names.emplace_back(book.dataName);
  std::vector<std::string> abbreviations;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Each prefix is checked against the whole list, so it depends on every other name.
    abbreviations.push_back(ShortestPrefixOf(names, static_cast<int>(i), minLetters));
  }
  return abbreviations;
}

}  // namespace

std::string ShortestPrefixOf(const std::vector<std::string>& names, int index, int minLetters) {
  const std::string& name = names.at(static_cast<std::size_t>(index));
  int letters = 0;
  for (std::size_t length = 1; length <= name.size(); ++length) {
    // Only letters count toward minLetters, but each character still lengthens the prefix. With
    // minLetters 3, "Genesis" first tries "Gen".
    if (cp1252::IsLetter(name[length - 1])) ++letters;
    if (letters < minLetters) continue;
    const std::string candidate = name.substr(0, length);
    if (FirstBookBeginningWith(names, candidate) == index) return candidate;
  }
  // The whole name is returned when no prefix resolves to this index, for example when the name
  // has fewer than minLetters letters.
  return name;
}

std::string_view BookAbbreviation(int book) {
  // Built once, on the first call; book is 1-based, and at() throws for a number outside the
  // canon.
  static const std::vector<std::string> abbreviations = ShortestAbbreviations(3);
  return abbreviations.at(static_cast<std::size_t>(book - 1));
}

std::string_view ShortestBookPrefix(int book) {
  static const std::vector<std::string> prefixes = ShortestAbbreviations(2);
  return prefixes.at(static_cast<std::size_t>(book - 1));
}

std::string ShadowedBookNames(std::span<const CanonBook> books) {
  std::vector<std::string> names;
  for (const CanonBook& b : books) names.emplace_back(b.dataName);
  return ShadowedBookNames(names);
}

std::string ShadowedBookNames(const std::vector<std::string>& names) {
  std::string shadowed;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int first = FirstBookBeginningWith(names, names[i]);
    // An earlier name that begins with the whole of names[i] is the one picked, so that earlier
    // name shadows this one; each such name is reported as "name (by earlier)", separated by
    // commas.
    if (first >= 0 && first < static_cast<int>(i)) {
      if (!shadowed.empty()) shadowed += ", ";
      shadowed += cp1252::ToUtf8(names[i]) + " (by " + cp1252::ToUtf8(names[static_cast<std::size_t>(first)]) + ")";
    }
  }
  return shadowed;
}

std::optional<std::string> TypedBookName(std::string_view localizedUtf8) {
  std::string name;
  for (std::size_t i = 0; i < localizedUtf8.size();) {
    const auto b = static_cast<unsigned char>(localizedUtf8[i]);
    // The length comes from the lead byte: below 0x80 it is one byte, 110xxxxx gives two, 1110xxxx
    // three, and anything else four. For "é" the lead byte is 0xC3, and 0xC3 >> 5 is 6, so the
    // length is 2.
    const std::size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
    const std::string_view character = localizedUtf8.substr(i, length);
    i += length;
    const std::string byte = cp1252::FromUtf8(character);
    // FromUtf8 gives "?" for a character the code page lacks; a real "?" is told apart by
    // comparing the source character.
    if (byte == "?" && character != "?") {
      // A letter the code page lacks cannot be typed; a mark between words can go.
      if (b >= 0x80 && !IsPunctuation(character)) return std::nullopt;
      continue;
    }
    const char c = byte[0];
    // Only letters and digits are kept, so spaces and punctuation drop out of the typed form.
    if (cp1252::IsLetter(c) || (c >= '0' && c <= '9')) name += c;
  }
  // The result is cut to kBookNameSize bytes.
  if (name.size() > kBookNameSize) name.resize(kBookNameSize);
  return name;
}

std::vector<std::string> EnglishBookNames() {
  std::vector<std::string> names;
  for (const CanonBook& b : CanonBooks()) names.push_back(cp1252::FromUtf8(b.dataName));
  return names;
}

}  // namespace vl::import
