/*
 * Turns what the reader typed into a passage read from the store. LookupReference first normalizes
 * the text: it trims it, upper-cases it in the store's encoding, folds a known long book form and
 * joins a digit-only first word to the book. Parse then splits the result into a book, a chapter
 * and an optional verse span. A chapter alone is fetched with one FindPassage call, while a span
 * is fetched one verse at a time and joined. NothingFoundNote and AmbiguityNote turn what the
 * store could not find into the message returned beside the passage.
 */
#include "core/lookup/reference_lookup.h"

#include <cstdint>

#include "core/canon/verse_key.h"
#include "core/store/scripture_store.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"
#include "core/text/encoded_text.h"
#include "core/text/numbers.h"
#include "core/text/strings.h"

namespace vl {
namespace {

// Book JOHN, chapter 3, verses 16 to 18 gives 'JOHN 3:16-18'; when both ends are equal only one
// number is written, as in 'JOHN 3:16'.
std::string VersesHeading(const std::string& book, std::int16_t chapter, double first, double last) {
  std::string heading = book + " " + FormatNumber(chapter) + ":" + FormatNumber(first);
  if (last != first) heading += "-" + FormatNumber(last);
  return heading;
}

// What a reference asks for.
struct Request {
  std::string book;
  std::int16_t chapter = 0;
  // False when the reference names a chapter only; first and last are then left at 0 and unused.
  bool verses = false;
  double first = 0, last = 0;
};

// Throws error 6 for a number that no chapter or verse can hold.
Request Parse(std::string reference) {
  // A bare book such as 'GEN' gets chapter 1 appended, so every reference has a part after its
  // first blank.
  if (CountOccurrences(reference, " ") == 0) reference += " 1";

  const std::size_t blank = static_cast<std::size_t>(FindOccurrence(1, reference, " "));
  Request request;
  request.book = reference.substr(0, blank - 1);
  std::string rest(TrimBlanks(std::string_view(reference).substr(blank)));
  // Likewise a missing colon is added, so 'GEN 1' splits into chapter '1' and an empty verse part,
  // and the request returns with verses false.
  if (CountOccurrences(rest, ":") == 0) rest += ":";

  const std::size_t colon = rest.find(':');
  request.chapter = ToInteger16(LeadingNumber(rest.substr(0, colon)));
  const std::string versePart = rest.substr(colon + 1);
  if (versePart.empty()) return request;

  request.verses = true;
  // '16-18' gives first 16 and last 18, and '16' gives 16 for both; only the first dash splits the
  // part.
  if (CountOccurrences(versePart, "-") > 0) {
    const std::size_t dash = versePart.find('-');
    request.first = LeadingNumber(versePart.substr(0, dash));
    request.last = LeadingNumber(versePart.substr(dash + 1));
  } else {
    request.first = request.last = LeadingNumber(versePart);
  }
  return request;
}

// Bytes from 0xC0 upward, bar two values, count as letters too, so a book written with an accented
// first letter in a single-byte code page is still joined.
bool IsLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}

}  // namespace

std::string JoinNumberedBook(std::string_view reference) {
  const std::size_t blank = reference.find(' ');
  // No blank at all, or a blank in first place, leaves the text as typed.
  if (blank == 0 || blank == std::string_view::npos) return std::string(reference);
  const std::string_view first = reference.substr(0, blank);
  const std::size_t next = reference.find_first_not_of(' ', blank);
  const bool digitsOnly = first.find_first_not_of("0123456789") == std::string_view::npos;
  // Runs of blanks are skipped, so '1  COR 13' becomes '1COR 13'. '1 13' stays as it is because
  // the next word begins with a digit, and so does 'II COR' because its first word is not all
  // digits.
  if (!digitsOnly || next == std::string_view::npos || !IsLetter(reference[next])) return std::string(reference);
  return std::string(first) + std::string(reference.substr(next));
}

std::string NothingFoundNote(const FoundPassage& found, std::string_view bookPart, std::int16_t chapter,
                             std::optional<double> verse) {
  using Missing = FoundPassage::Missing;
  const std::string chapterText = FormatNumber(chapter);
  switch (found.missing) {
    // Nothing missing gives an empty note; the return after the switch covers a value outside the
    // listed cases.
    case Missing::Nothing: return {};
    case Missing::Book: return "No book begins with " + std::string(bookPart);
    case Missing::Chapter: return "No chapter " + chapterText + " in " + found.listedName;
    case Missing::Verse:
      // A missing verse argument prints as 0.
      return "No verse " + FormatNumber(verse.value_or(0)) + " in " + found.listedName + " " + chapterText;
    case Missing::NotInBible: return "Not in " + found.bibleTitle;
  }
  return {};
}

namespace {

// 'SAN JUAN 3' becomes 'SANJUAN 3', which the Bible's forms know.
std::string JoinLongForm(std::string reference, const BookForms& forms, TextEncoding encoding) {
  // Only the leading phrase the forms recognise is folded; the chapter and verses after it are
  // kept as typed. A length of 0 means no long form leads the text, so it is returned unchanged.
  const std::size_t length = forms.LeadingPhraseLength(reference);
  if (length == 0) return reference;
  return FoldForLookup(std::string_view(reference).substr(0, length), encoding) + reference.substr(length);
}

std::string AmbiguityNote(const std::string& book, const ScriptureStore& store) {
  const std::vector<int> books = store.Forms().BooksOf(book);
  // A form that names fewer than two books needs no note. With three names the note reads 'HE
  // could be A, B or C'.
  if (books.size() < 2) return {};
  const std::vector<std::string> names = store.ListedNamesOf(books);
  std::string note = book + " could be ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) note += i + 1 == names.size() ? " or " : ", ";
    note += names[i];
  }
  return note;
}

}  // namespace

LookupResult LookupReference(std::string_view typed, ScriptureStore& store) {
  // Upper-casing comes before both joins, so the forms and the digit check see the same text the
  // store is searched with.
  const std::string reference =
      JoinNumberedBook(JoinLongForm(UpperCase(TrimBlanks(typed), store.Encoding()), store.Forms(), store.Encoding()));
  Request request;
  try {
    // Only an overflow becomes a result here; any other AppError from parsing propagates to the
    // caller.
    request = Parse(reference);
  } catch (const AppError& e) {
    // A number too big to hold: nothing to show, no message.
    if (e.Number() != err::Overflow) throw;
    // The heading is the normalized reference, the book stays empty and the chapter 0.
    return {reference, {}, "No chapter or verse has so great a number", std::nullopt, 0, {}};
  }

  LookupResult result;
  result.ambiguity = AmbiguityNote(request.book, store);
  if (!request.verses) {
    // A chapter-only request is read with one call, and its heading carries no colon.
    FoundPassage found = store.FindPassage(request.book, request.chapter);
    result.passage = std::move(found.text);
    result.heading = request.book + " " + FormatNumber(request.chapter);
    result.notFound = NothingFoundNote(found, request.book, request.chapter);
    result.book = store.Books().CanonicalBook({found.testament, found.row});
    result.chapter = request.chapter;
    // When the book part matched nothing but could be several books, the list of candidates
    // replaces the 'No book' note.
    if (found.missing == FoundPassage::Missing::Book && !result.ambiguity.empty()) result.notFound = result.ambiguity;
    return result;
  }

  // Each verse is read by its own FindPassage call and followed by kLineBreak, and the first empty
  // verse ends the span. A note is set only when nothing has been read yet, so 'JOHN 3:16-99'
  // shows the verses that exist with no note.
  for (double verse = request.first; verse <= request.last; ++verse) {
    FoundPassage found = store.FindPassage(request.book, request.chapter, verse);
    if (found.text.empty()) {
      if (result.passage.empty()) {
        result.notFound = NothingFoundNote(found, request.book, request.chapter, verse);
        if (found.missing == FoundPassage::Missing::Book && !result.ambiguity.empty()) result.notFound = result.ambiguity;
      }
      break;
    }
    if (result.passage.empty()) {
      // Book and chapter come from the first verse found; later verses share them.
      result.book = store.Books().CanonicalBook({found.testament, found.row});
      result.chapter = request.chapter;
    }
    result.passage += found.text;
    result.passage += kLineBreak;
    if (verse + 1 == verse) break;  // past the doubles' whole numbers
  }
  if (request.first > request.last) {
    // A reversed span such as '3:18-16' never enters the loop, so this note explains the empty
    // passage.
    result.notFound = "No verses from " + FormatNumber(request.first) + " to " + FormatNumber(request.last);
  }
  result.heading = VersesHeading(request.book, request.chapter, request.first, request.last);
  return result;
}

}  // namespace vl
