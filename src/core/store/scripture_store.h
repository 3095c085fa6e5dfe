#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/canon/bible_books.h"
#include "core/store/book_forms.h"
#include "core/text/text_encoding.h"

namespace vl {

class LineReader;

// What the store needs of the main window: moving its lists to a passage.
class ListSelector {
 public:
  virtual ~ListSelector() = default;
  virtual void SelectInLists(int testament, const std::string& book, std::int16_t chapter) = 0;
};

inline constexpr int kBookNotFound = 5;

// The word that begins each chapter's heading line in a book file.
inline constexpr std::string_view kChapterWord = "CHAPTER";

// A line whose first seven characters, upper-cased, are the chapter word.
bool IsChapterLine(std::string_view line);
// The leading number of the text after the chapter word.
double ChapterNumberOf(std::string_view chapterLine);

// The chapter text (heading line and the lines after it, each followed by
// CR LF), reading no further than the chapter's end; nullopt when absent.
std::optional<std::string> ReadChapter(LineReader& lines, std::int16_t chapter);

// The verse cut from a chapter text by its digits: from the line that begins
// with the verse's digits up to the line that begins with the next verse's.
std::string CutVerse(std::string_view chapterText, double verse);

// The book-name rule of FindBook over names in search order (Old Testament
// first, file order): the index of the first name that begins with book,
// letter case and the blanks at book's ends ignored; -1 when none does. In a
// UTF-8 folder a name equal to book is taken before any that begins with it.
int FirstBookBeginningWith(const std::vector<std::string>& names, std::string_view book,
                           TextEncoding encoding = TextEncoding::kWindows1252);

// A passage and, when it came out empty, what was not there.
struct FoundPassage {
  // NotInBible: a book of the canon that a Bible of some books lacks.
  enum class Missing { Nothing, Book, Chapter, Verse, NotInBible };
  std::string text;
  Missing missing = Missing::Nothing;
  std::string listedName;  // the book as its list shows it, when found
  int testament = kBookNotFound;  // of the book found
  int row = -1;                   // its record in the testament's map file, from 0
  std::string bibleTitle;         // for NotInBible: the Bible's title
};

// Books of both testaments, found through their map files.
class ScriptureStore {
 public:
  // A Bible written in encoding whose map rows hold books (the whole canon
  // by default).
  explicit ScriptureStore(std::array<std::string, 2> prefixes, ListSelector* selector = nullptr,
                          TextEncoding encoding = TextEncoding::kWindows1252, BibleBooks books = {});

  const std::array<std::string, 2>& Prefixes() const { return prefixes_; }
  // The title a lookup of a book this Bible lacks names.
  void SetTitle(std::string title) { title_ = std::move(title); }
  TextEncoding Encoding() const { return encoding_; }
  const BibleBooks& Books() const { return books_; }

  // Trims and upper-cases book, then completes it with the first book name
  // (Old Testament first, file order) that begins with it. Returns the
  // testament index, or 5 when no name begins with it. When none does, the
  // same is tried without accents ('EXODO' finds 'Éxodo'), then the Bible's
  // forms of its language ('GN', '1CO'; a form of several books finds none),
  // then, for a Bible that came with forms or is written in UTF-8, the
  // English names ('JOH' finds the Greek Bible's John).
  int FindBook(std::string& book) const;

  const BookForms& Forms() const { return forms_; }
  // The names the map files give canonical books (1-66), as listed.
  std::vector<std::string> ListedNamesOf(const std::vector<int>& canonicalBooks) const;

  // The chapter, or the verse of it, of the book that begins with book;
  // empty when nothing is found. Not const: it completes book in the
  // caller's variable as FindBook does, and before reading moves the
  // selector's lists to the book found (which may read a passage itself).
  std::string GetPassage(std::string& book, std::int16_t chapter, std::optional<double> verse = std::nullopt);
  // The same, saying what was missing when the text is empty.
  FoundPassage FindPassage(std::string& book, std::int16_t chapter, std::optional<double> verse = std::nullopt);

 private:
  struct FoundBook {
    int testament;
    std::string listedName;  // as the map file writes it
    int row = -1;
  };
  FoundBook FindBookRecord(std::string& book) const;
  // The canonical book a typed book names among all 66 (its English name,
  // or the forms of the Bible's language); for a Bible that lacks it.
  std::optional<int> CanonBookNamed(std::string_view book) const;
  FoundBook Found(std::string& book, int testament, const std::string& listed, int row) const;

  std::array<std::string, 2> prefixes_;
  ListSelector* selector_;
  TextEncoding encoding_;
  BibleBooks books_;
  std::string title_;
  BookForms forms_;
};

}  // namespace vl
