#include "core/canon/english_books.h"

#include <array>

#include "core/canon/verse_key.h"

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

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string_view EnglishBookName(int book) {
  if (book < 1 || book > kCanonBooks) return {};
  return kNames[static_cast<std::size_t>(book - 1)];
}

std::optional<int> BookOfEnglishName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (SameLetters(kNames[i], name)) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

}  // namespace vl
