/*
 * Strips from an edition title the phrases that promise deuterocanonical books, and writes the
 * one-sentence note naming the books left out, with their count and total verses.
 */
#include "import/other_books.h"

#include <array>

namespace vl::import {

std::string TitleWithoutOtherBooks(std::string_view title) {
  static constexpr std::array<std::string_view, 6> kPromises = {
      " with Deuterocanon", " with Apocrypha", " with the Apocrypha", " (with Deuterocanon)", " (with Apocrypha)",
      " + Apocrypha"};
  std::string out(title);
  for (std::string_view promise : kPromises) {
    // Each phrase is erased wherever it occurs; the search restarts from the front after every
    // erase.
    for (std::size_t at; (at = out.find(promise)) != std::string::npos;) out.erase(at, promise.size());
  }
  return out;
}

std::string OtherBooksNote(const std::vector<OtherBook>& books) {
  if (books.empty()) return {};
  int verses = 0;
  std::string names;
  for (const OtherBook& b : books) {
    verses += b.verses;
    names += (names.empty() ? "" : ", ") + b.name;
  }
  return "Left out: " + std::to_string(books.size()) + (books.size() == 1 ? " book" : " books") +
         " outside the 66 of the two testaments (" + names + "; " + std::to_string(verses) + " verses).";
}

}  // namespace vl::import
