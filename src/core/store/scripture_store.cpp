/*
 * Reads passages from a Bible kept as two testament folders. Each folder holds a map file of book
 * records and one text file per book, and each chapter in a book file begins with a heading line.
 * FindBookRecord turns a typed book into a testament, a listed name and a row. It tries, in order,
 * the map names by prefix, the same names without accents, the Bible's language forms, and the
 * English names. FindPassage then moves the selector's lists, opens the book file, takes the
 * chapter with ReadChapter and cuts a verse out of it with CutVerse. Map files are read again on
 * every lookup, and once a book is found the caller's variable is rewritten to the book's listed
 * name, upper-cased.
 */
#include "core/store/scripture_store.h"

#include <cstring>
#include <vector>

#include "core/canon/english_books.h"
#include "core/canon/verse_key.h"
#include "core/store/map_file.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"
#include "core/text/encoded_text.h"
#include "core/files/line_reader.h"
#include "core/text/numbers.h"
#include "core/text/strings.h"

namespace vl {
namespace {

// A heading line begins with the chapter word's first letter in either case.
constexpr char kUpperInitial = kChapterWord[0];
// Lower case by ASCII offset, so 'C' - 'A' + 'a' gives 'c'; this holds only while the chapter word
// begins with an ASCII capital.
constexpr char kLowerInitial = static_cast<char>(kChapterWord[0] - 'A' + 'a');

}  // namespace

bool IsChapterLine(std::string_view line) {
  // Most lines are verses: their first character settles it.
  if (line.size() < kChapterWord.size() || (line[0] != kUpperInitial && line[0] != kLowerInitial)) return false;
  // Each of the seven characters, upper-cased by the code page, must match, so 'Chapter 3' and
  // 'CHAPTER 3' both pass; the first-character test above only rejects verse lines quickly.
  for (std::size_t i = 0; i < kChapterWord.size(); ++i) {
    if (cp1252::ToUpper(line[i]) != kChapterWord[i]) return false;
  }
  return true;
}

// The number is read from what follows the seventh character: 'CHAPTER 12' reads it from ' 12'.
double ChapterNumberOf(std::string_view chapterLine) { return LeadingNumber(chapterLine.substr(kChapterWord.size())); }

// inChapter turns true on the heading whose number equals chapter, and every line is then kept
// until the next heading; a heading of another chapter leaves it false, and the skip to the next
// heading resumes.
std::optional<std::string> ReadChapter(LineReader& lines, std::int16_t chapter) {
  std::string text;
  bool inChapter = false;
  for (std::string_view line;;) {
    // Until the chapter begins only heading lines matter, and they are rare.
    if (!inChapter && !lines.SkipToLineStartingWith(kUpperInitial, kLowerInitial)) break;
    if (!lines.Next(line)) break;
    if (IsChapterLine(line)) {
      // A second heading ends the chapter, so the rest of the book is never read.
      if (inChapter) break;
      inChapter = ChapterNumberOf(line) == chapter;
    }
    if (inChapter) {
      text += line;
      text += kLineBreak;
    }
  }
  // This is also the result when the file ends before the wanted heading appears.
  if (!inChapter) return std::nullopt;
  return text;
}

// Verse 3 in 'CHAPTER 1\r\n1 ...\r\n3 In ...\r\n4 ...' starts at the '3' after its line break and
// ends just before the break that precedes '4'. With no next verse the rest of the chapter is
// kept, and a verse that is not found gives an empty string.
std::string CutVerse(std::string_view chapterText, double verse) {
  const std::string start = std::string(kLineBreak) + FormatNumber(verse);
  const std::size_t at = chapterText.find(start);
  if (at == std::string_view::npos) return {};
  // The leading line break is dropped, so the cut text begins with the verse's digits.
  std::string_view rest = chapterText.substr(at + kLineBreak.size());
  const std::string next = std::string(kLineBreak) + FormatNumber(verse + 1);
  const std::size_t end = rest.find(next);
  if (end != std::string_view::npos) rest = rest.substr(0, end);
  return std::string(rest);
}

// forms_ reads prefixes_[0] after prefixes_ has been moved in, which works because prefixes_ is
// declared before forms_.
ScriptureStore::ScriptureStore(std::array<std::string, 2> prefixes, ListSelector* selector, TextEncoding encoding,
                               BibleBooks books)
    : prefixes_(std::move(prefixes)),
      selector_(selector),
      encoding_(encoding),
      books_(std::move(books)),
      forms_(BookForms::LoadFor(prefixes_[0], encoding)) {}

int ScriptureStore::FindBook(std::string& book) const { return FindBookRecord(book).testament; }

int FirstBookBeginningWith(const std::vector<std::string>& names, std::string_view book, TextEncoding encoding) {
  const std::string wanted = CaseKey(TrimBlanks(book), encoding);
  if (encoding == TextEncoding::kUtf8) {
    // A name typed whole finds its own book first: in Hebrew the name of
    // Malachi begins the name of Kings.
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (CaseKey(names[i], encoding) == wanted) return static_cast<int>(i);
    }
  }
  // Prefix rule: 'GEN' matches 'GENESIS'. An empty key matches the first name.
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = CaseKey(names[i], encoding);
    if (name.compare(0, wanted.size(), wanted) == 0 && wanted.size() <= name.size()) return static_cast<int>(i);
  }
  return -1;
}

ScriptureStore::FoundBook ScriptureStore::FindBookRecord(std::string& book) const {
  book = UpperCase(TrimBlanks(book), encoding_);
  // A testament whose map file cannot be read does not keep the other one
  // from being searched; its error counts only when no book was found.
  std::optional<AppError> unreadable;
  std::array<std::vector<std::string>, 2> names;
  // The Old Testament is searched in full before the New Testament's map is read, so a match there
  // returns without opening the second map.
  for (int testament = 0; testament < 2; ++testament) {
    try {
      for (const BookRecord& record : ReadMapFile(prefixes_[testament], encoding_)) {
        names[testament].push_back(ListedName(record));
      }
    } catch (const AppError& e) {
      if (!unreadable) unreadable = e;
    }
    // This runs even after a read failure; the empty name list then gives -1.
    const int found = FirstBookBeginningWith(names[testament], book, encoding_);
    if (found >= 0) return Found(book, testament, names[testament][static_cast<std::size_t>(found)], found);
  }
  // Only where the names find nothing: accents left off, then the forms.
  const std::string folded = AccentlessKey(book, encoding_);
  for (int testament = 0; testament < 2; ++testament) {
    for (std::size_t row = 0; row < names[testament].size(); ++row) {
      const std::string& name = names[testament][row];
      if (AccentlessKey(name, encoding_).starts_with(folded)) return Found(book, testament, name, static_cast<int>(row));
    }
  }
  // A canonical book is mapped to its row through books_. A book this Bible lacks, or a map file
  // shorter than the row, gives nothing.
  const auto foundCanonical = [&](int canonicalBook) -> std::optional<FoundBook> {
    const std::optional<BookPlace> place = books_.PlaceOf(canonicalBook);
    if (!place) return std::nullopt;
    const auto& listed = names[static_cast<std::size_t>(place->testament)];
    if (static_cast<std::size_t>(place->row) >= listed.size()) return std::nullopt;
    return Found(book, place->testament, listed[static_cast<std::size_t>(place->row)], place->row);
  };
  const std::vector<int> books = forms_.BooksOf(book);
  // A form that names several books ('He') is passed over as ambiguous.
  if (books.size() == 1) {
    if (auto found = foundCanonical(books.front())) return *found;
  }
  // Only the first book, in books_ order, whose English name begins with the folded text is tried.
  // If its row is missing, the search stops instead of going on to later books.
  if (!forms_.Empty() || encoding_ == TextEncoding::kUtf8) {
    // Both sides are folded as UTF-8, so that the typed text and the English name fold by the same
    // Unicode rules.
    const std::string english = FoldForLookup(ToUtf8(book, encoding_), TextEncoding::kUtf8);
    for (const int b : books_.Books()) {
      if (!english.empty() && FoldForLookup(EnglishBookName(b), TextEncoding::kUtf8).starts_with(english)) {
        if (auto found = foundCanonical(b)) return *found;
        break;
      }
    }
  }
  // A map read failure is raised only here, once every other way has failed.
  if (unreadable) throw *unreadable;
  return {kBookNotFound, {}};
}

ScriptureStore::FoundBook ScriptureStore::Found(std::string& book, int testament, const std::string& listed,
                                               int row) const {
  // The caller's text becomes the whole listed name, upper-cased, so a typed 'GEN' comes back as
  // 'GENESIS'.
  book = UpperCase(listed, encoding_);
  return {testament, listed, row};
}

// Unlike the English pass of FindBookRecord, this walks all canonical books 1..kCanonBooks and not
// only this Bible's books, so it can recognise a book that this Bible lacks.
std::optional<int> ScriptureStore::CanonBookNamed(std::string_view book) const {
  const std::vector<int> formed = forms_.BooksOf(book);
  if (formed.size() == 1) return formed.front();
  const std::string english = FoldForLookup(ToUtf8(book, encoding_), TextEncoding::kUtf8);
  if (english.empty()) return std::nullopt;
  for (int b = 1; b <= kCanonBooks; ++b) {
    if (FoldForLookup(EnglishBookName(b), TextEncoding::kUtf8).starts_with(english)) return b;
  }
  return std::nullopt;
}

// The testament's map file is read again for each book asked for. Books this Bible lacks, and rows
// past the map's end, are left out, so the result may be shorter than the input; a map read error
// propagates.
std::vector<std::string> ScriptureStore::ListedNamesOf(const std::vector<int>& canonicalBooks) const {
  std::vector<std::string> listed;
  for (int b : canonicalBooks) {
    const std::optional<BookPlace> place = books_.PlaceOf(b);
    if (!place) continue;
    const std::vector<BookRecord> records = ReadMapFile(prefixes_[static_cast<std::size_t>(place->testament)], encoding_);
    if (static_cast<std::size_t>(place->row) < records.size()) {
      listed.push_back(ListedName(records[static_cast<std::size_t>(place->row)]));
    }
  }
  return listed;
}

std::string ScriptureStore::GetPassage(std::string& book, std::int16_t chapter, std::optional<double> verse) {
  return FindPassage(book, chapter, verse).text;
}

FoundPassage ScriptureStore::FindPassage(std::string& book, std::int16_t chapter, std::optional<double> verse) {
  using Missing = FoundPassage::Missing;
  book = UpperCase(book, encoding_);
  FoundBook found = FindBookRecord(book);
  if (found.testament == kBookNotFound) {
    FoundPassage absent;
    absent.missing = Missing::Book;
    // NotInBible is given only for a Bible of some books, and only when the text names a canonical
    // book; otherwise the answer stays Book.
    if (!books_.IsWholeCanon() && CanonBookNamed(book)) {
      absent.missing = Missing::NotInBible;
      absent.bibleTitle = title_;
    }
    return absent;
  }
  // result moves found.listedName out, so each path calls it only once.
  const auto result = [&found](std::string text, Missing missing) {
    return FoundPassage{std::move(text), missing, std::move(found.listedName), found.testament, found.row, {}};
  };
  if (selector_) selector_->SelectInLists(found.testament, book, chapter);
  // The file name is matched without regard to letter case; asking first in
  // the map's own letter case usually finds it without searching the folder.
  LineReader lines = LineReader::OpenFile(BookFilePath(prefixes_[found.testament], found.listedName, encoding_));
  // A file that is missing or lacks the heading comes back as Missing::Chapter.
  std::optional<std::string> chapterText = ReadChapter(lines, chapter);
  if (!chapterText) return result({}, Missing::Chapter);
  if (!verse) return result(std::move(*chapterText), Missing::Nothing);
  std::string verseText = CutVerse(*chapterText, *verse);
  // A verse absent from a found chapter gives empty text with Missing::Verse.
  const Missing missing = verseText.empty() ? Missing::Verse : Missing::Nothing;
  return result(std::move(verseText), missing);
}

}  // namespace vl
