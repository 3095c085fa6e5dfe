#include "core/canon/english_books.h"

#include <array>

#include "core/canon/verse_key.h"
#include "core/text/strings.h"

namespace vl {
namespace {

constexpr std::array<std::string_view, kCanonBooks> kNames = {
    "Genesis",       "Exodus",          "Leviticus",     "Numbers",         "Deuteronomy",
    "Joshua",        "Judges",          "Ruth",          "1 Samuel",        "2 Samuel",
    "1 Kings",       "2 Kings",         "1 Chronicles",  "2 Chronicles",    "Ezra",
    "Nehemiah",      "Esther",          "Job",           "Psalms",          "Proverbs",
    "Ecclesiastes",  "Song of Solomon", "Isaiah",        "Jeremiah",        "Lamentations",
    "Ezekiel",       "Daniel",          "Hosea",         "Joel",            "Amos",
    "Obadiah",       "Jonah",           "Micah",         "Nahum",           "Habakkuk",
    "Zephaniah",     "Haggai",          "Zechariah",     "Malachi",         "Matthew",
    "Mark",          "Luke",            "John",          "Acts",            "Romans",
    "1 Corinthians", "2 Corinthians",   "Galatians",     "Ephesians",       "Philippians",
    "Colossians",    "1 Thessalonians", "2 Thessalonians", "1 Timothy",     "2 Timothy",
    "Titus",         "Philemon",        "Hebrews",       "James",           "1 Peter",
    "2 Peter",       "1 John",          "2 John",        "3 John",          "Jude",
    "Revelation"};

}  // namespace

std::string_view EnglishBookName(int book) {
  if (book < 1 || book > kCanonBooks) return {};
  return kNames[static_cast<std::size_t>(book - 1)];
}

std::optional<int> BookOfEnglishName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (SameAsciiLetters(kNames[i], name)) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

}  // namespace vl
