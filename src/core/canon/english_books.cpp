/*
 * Maps canonical book numbers to the English names in the canon table, and those names back to
 * numbers.
 */
#include "core/canon/english_books.h"

#include "core/canon/canon_books.h"
#include "core/text/strings.h"

namespace vl {

std::string_view EnglishBookName(int book) {
  const CanonBook* found = CanonBookNumbered(book);
  // A number outside 1-66 gets an empty name.
  return found ? found->english : std::string_view();
}

std::optional<int> BookOfEnglishName(std::string_view name) {
  for (const CanonBook& book : CanonBooks()) {
    if (SameAsciiLetters(book.english, name)) return book.number;
  }
  return std::nullopt;
}

}  // namespace vl
