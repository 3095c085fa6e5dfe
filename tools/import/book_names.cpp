#include "import/book_names.h"

#include <array>
#include <string>
#include <vector>

#include "core/store/map_file.h"
#include "core/store/scripture_store.h"
#include "core/text/code_page.h"

namespace vl::import {
namespace {

constexpr std::array<CanonicalBook, 66> kBooks = {{
    {"Gen", "Genesis", 0},       {"Exod", "Exodus", 0},          {"Lev", "Leviticus", 0},
    {"Num", "Numbers", 0},       {"Deut", "Deuteronomy", 0},     {"Josh", "Joshua", 0},
    {"Judg", "Judges", 0},       {"Ruth", "Ruth", 0},            {"1Sam", "1Samuel", 0},
    {"2Sam", "2Samuel", 0},      {"1Kgs", "1Kings", 0},          {"2Kgs", "2Kings", 0},
    {"1Chr", "1Chronicles", 0},  {"2Chr", "2Chronicles", 0},     {"Ezra", "Ezra", 0},
    {"Neh", "Nehemiah", 0},      {"Esth", "Esther", 0},          {"Job", "Job", 0},
    {"Ps", "Psalms", 0},         {"Prov", "Proverbs", 0},        {"Eccl", "Ecclesiastes", 0},
    {"Song", "SongofSolomon", 0}, {"Isa", "Isaiah", 0},          {"Jer", "Jeremiah", 0},
    {"Lam", "Lamentations", 0},  {"Ezek", "Ezekiel", 0},         {"Dan", "Daniel", 0},
    {"Hos", "Hosea", 0},         {"Joel", "Joel", 0},            {"Amos", "Amos", 0},
    {"Obad", "Obadiah", 0},      {"Jonah", "Jonah", 0},          {"Mic", "Micah", 0},
    {"Nah", "Nahum", 0},         {"Hab", "Habakkuk", 0},         {"Zeph", "Zephaniah", 0},
    {"Hag", "Haggai", 0},        {"Zech", "Zechariah", 0},       {"Mal", "Malachi", 0},
    {"Matt", "Matthew", 1},      {"Mark", "Mark", 1},            {"Luke", "Luke", 1},
    {"John", "John", 1},         {"Acts", "Acts", 1},            {"Rom", "Romans", 1},
    {"1Cor", "1Corinthians", 1}, {"2Cor", "2Corinthians", 1},    {"Gal", "Galatians", 1},
    {"Eph", "Ephesians", 1},     {"Phil", "Philippians", 1},     {"Col", "Colossians", 1},
    {"1Thess", "1Thessalonians", 1}, {"2Thess", "2Thessalonians", 1}, {"1Tim", "1Timothy", 1},
    {"2Tim", "2Timothy", 1},     {"Titus", "Titus", 1},          {"Phlm", "Philemon", 1},
    {"Heb", "Hebrews", 1},       {"Jas", "James", 1},            {"1Pet", "1Peter", 1},
    {"2Pet", "2Peter", 1},       {"1John", "1John", 1},          {"2John", "2John", 1},
    {"3John", "3John", 1},       {"Jude", "Jude", 1},            {"Rev", "Revelation", 1},
}};

}  // namespace

std::span<const CanonicalBook> CanonicalBooks() { return kBooks; }

int BookIndex(std::string_view osis) {
  for (std::size_t i = 0; i < kBooks.size(); ++i) {
    if (kBooks[i].osis == osis) return static_cast<int>(i);
  }
  return -1;
}

const CanonicalBook* BookByOsis(std::string_view osis) {
  const int i = BookIndex(osis);
  return i < 0 ? nullptr : &kBooks[static_cast<std::size_t>(i)];
}

namespace {


// General punctuation and spaces (U+2000-U+206F) and the modifier
// apostrophes: marks between words, never part of a name's letters.
bool IsPunctuation(std::string_view utf8Character) {
  const std::string_view s = utf8Character;
  if (s.size() == 3 && s[0] == '\xE2' && (s[1] == '\x80' || s[1] == '\x81')) return true;
  return s.size() == 2 && s[0] == '\xCA' && (s[1] == '\xBC' || s[1] == '\xBB');
}

std::vector<std::string> ShortestAbbreviations(int minLetters) {
  std::vector<std::string> names(kBooks.size());
  for (std::size_t i = 0; i < kBooks.size(); ++i) names[i] = std::string(kBooks[i].name);
  std::vector<std::string> abbreviations;
  for (std::size_t i = 0; i < kBooks.size(); ++i) {
    abbreviations.push_back(ShortestPrefixOf(names, static_cast<int>(i), minLetters));
  }
  return abbreviations;
}

}  // namespace

std::string ShortestPrefixOf(const std::vector<std::string>& names, int index, int minLetters) {
  const std::string& name = names.at(static_cast<std::size_t>(index));
  int letters = 0;
  for (std::size_t length = 1; length <= name.size(); ++length) {
    if (cp1252::IsLetter(name[length - 1])) ++letters;
    if (letters < minLetters) continue;
    const std::string candidate = name.substr(0, length);
    if (FirstBookBeginningWith(names, candidate) == index) return candidate;
  }
  return name;
}

std::string_view BookAbbreviation(int index) {
  static const std::vector<std::string> abbreviations = ShortestAbbreviations(3);
  return abbreviations.at(static_cast<std::size_t>(index));
}

std::string_view ShortestBookPrefix(int index) {
  static const std::vector<std::string> prefixes = ShortestAbbreviations(2);
  return prefixes.at(static_cast<std::size_t>(index));
}

std::string ShadowedBookNames(std::span<const CanonicalBook> books) {
  std::vector<std::string> names;
  for (const CanonicalBook& b : books) names.emplace_back(b.name);
  return ShadowedBookNames(names);
}

std::string ShadowedBookNames(const std::vector<std::string>& names) {
  std::string shadowed;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int first = FirstBookBeginningWith(names, names[i]);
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
    const std::size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
    const std::string_view character = localizedUtf8.substr(i, length);
    i += length;
    const std::string byte = cp1252::FromUtf8(character);
    if (byte == "?" && character != "?") {
      // A letter the code page lacks cannot be typed; a mark between words can go.
      if (b >= 0x80 && !IsPunctuation(character)) return std::nullopt;
      continue;
    }
    const char c = byte[0];
    if (cp1252::IsLetter(c) || (c >= '0' && c <= '9')) name += c;
  }
  if (name.size() > kBookNameSize) name.resize(kBookNameSize);
  return name;
}

std::vector<std::string> EnglishBookNames() {
  std::vector<std::string> names;
  for (const CanonicalBook& b : kBooks) names.push_back(cp1252::FromUtf8(b.name));
  return names;
}

}  // namespace vl::import
