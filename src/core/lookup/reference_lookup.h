#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vl {

class ScriptureStore;
struct FoundPassage;

struct LookupResult {
  std::string heading;
  std::string passage;
  std::string notFound;  // when the passage is empty, what was not there
  // The canonical book and chapter the passage was read from, when a book
  // of the canon was found.
  std::optional<int> book;
  std::int16_t chapter = 0;
  // A book typed in a form of several books ('He'): which they are.
  std::string ambiguity;
};

// A numbered book typed with a blank ('1 cor 13', '2 Kings 2'): when the
// first word is only digits and the next begins with a letter, the blank
// between them goes, so the two make the book part ('1cor 13').
std::string JoinNumberedBook(std::string_view reference);

// Says what a passage that came out empty lacked: 'No chapter 99 in John'.
std::string NothingFoundNote(const FoundPassage& found, std::string_view bookPart, std::int16_t chapter,
                             std::optional<double> verse = std::nullopt);

// Turns a typed reference ('gen', 'john 3:16-18', 'ps 119') into the passage
// and the heading that the main window shows. Never reports an error for
// what was typed: a book, chapter or verse that is not found gives an empty
// passage and a heading of what was asked. A long form of a book that the
// Bible's language writes in several words ('San Juan 3', 'Hechos de los
// Apóstoles 2') is taken whole as its book part. Reads through the store's
// GetPassage, so the window's lists may move on the way.
LookupResult LookupReference(std::string_view typed, ScriptureStore& store);

}  // namespace vl
