/*
 * Turns a typed reference such as "john 3:16-18" into its passage text and a heading. The input is
 * upper-cased and split into a book, a chapter and an optional verse or verse range. The text then
 * comes from the store, verse by verse.
 */
#include "lookup/reference_lookup.h"

#include <cstdint>

#include "store/scripture_store.h"
#include "text/app_error.h"
#include "text/code_page.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace vl {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::string VersesHeading(const std::string& book, std::int16_t chapter, double first, double last) {
  std::string heading = book + " " + FormatNumber(chapter) + ":" + FormatNumber(first);
  if (last != first) heading += "-" + FormatNumber(last);
  return heading;
}

}  // namespace

LookupResult LookupReference(std::string_view typed, const ScriptureStore& store) {
  std::string reference = cp1252::Upper(TrimBlanks(typed));
  // A book alone, as "JOHN", reads as its first chapter, "JOHN 1".
  if (CountOccurrences(reference, " ") == 0) reference += " 1";

  const std::size_t blank = static_cast<std::size_t>(FindOccurrence(1, reference, " "));
  std::string book = reference.substr(0, blank - 1);
  std::string rest(TrimBlanks(std::string_view(reference).substr(blank)));
  // Without a colon the verse part is empty, which asks for the whole chapter.
  if (CountOccurrences(rest, ":") == 0) rest += ":";

  const std::size_t colon = rest.find(':');
  std::int16_t chapter = 0;
  try {
    chapter = ToInteger16(LeadingNumber(rest.substr(0, colon)));
  } catch (const AppError& e) {
    // A chapter no 16-bit number can hold: nothing to show, no message.
    if (e.Number() != err::Overflow) throw;
    return {reference, {}};
  }
  const std::string versePart = rest.substr(colon + 1);

  LookupResult result;
  if (versePart.empty()) {
    result.passage = store.GetPassage(book, chapter);
    result.heading = book + " " + FormatNumber(chapter);
    return result;
  }

  double first = 0, last = 0;
  // "16-18" gives first 16 and last 18; a last below first reads no verse but still heads the
  // result.
  if (CountOccurrences(versePart, "-") > 0) {
    const std::size_t dash = versePart.find('-');
    first = LeadingNumber(versePart.substr(0, dash));
    last = LeadingNumber(versePart.substr(dash + 1));
  } else {
    first = last = LeadingNumber(versePart);
  }
  for (double verse = first; verse <= last; ++verse) {
    const std::string text = store.GetPassage(book, chapter, verse);
    // The first verse the store has no text for ends the range, so "3:16-99" stops at the
    // chapter's end.
    if (text.empty()) break;
    result.passage += text;
    result.passage += kLineBreak;
    if (verse + 1 == verse) break;  // past the doubles' whole numbers
  }
  // A single verse gives "JOHN 3:16", a range "JOHN 3:16-18".
  result.heading = VersesHeading(book, chapter, first, last);
  return result;
}

}  // namespace vl
