#include "core/lookup/reference_lookup.h"

#include <cstdint>

#include "core/store/scripture_store.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"
#include "core/text/numbers.h"
#include "core/text/strings.h"

namespace vl {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::string VersesHeading(const std::string& book, std::int16_t chapter, double first, double last) {
  std::string heading = book + " " + FormatNumber(chapter) + ":" + FormatNumber(first);
  if (last != first) heading += "-" + FormatNumber(last);
  return heading;
}

// What a reference asks for.
struct Request {
  std::string book;
  std::int16_t chapter = 0;
  bool verses = false;
  double first = 0, last = 0;
};

// Throws error 6 for a number that no chapter or verse can hold.
Request Parse(std::string reference) {
  if (CountOccurrences(reference, " ") == 0) reference += " 1";

  const std::size_t blank = static_cast<std::size_t>(FindOccurrence(1, reference, " "));
  Request request;
  request.book = reference.substr(0, blank - 1);
  std::string rest(TrimBlanks(std::string_view(reference).substr(blank)));
  if (CountOccurrences(rest, ":") == 0) rest += ":";

  const std::size_t colon = rest.find(':');
  request.chapter = ToInteger16(LeadingNumber(rest.substr(0, colon)));
  const std::string versePart = rest.substr(colon + 1);
  if (versePart.empty()) return request;

  request.verses = true;
  if (CountOccurrences(versePart, "-") > 0) {
    const std::size_t dash = versePart.find('-');
    request.first = LeadingNumber(versePart.substr(0, dash));
    request.last = LeadingNumber(versePart.substr(dash + 1));
  } else {
    request.first = request.last = LeadingNumber(versePart);
  }
  return request;
}

}  // namespace

LookupResult LookupReference(std::string_view typed, const ScriptureStore& store) {
  const std::string reference = cp1252::Upper(TrimBlanks(typed));
  Request request;
  try {
    request = Parse(reference);
  } catch (const AppError& e) {
    // A number too big to hold: nothing to show, no message.
    if (e.Number() != err::Overflow) throw;
    return {reference, {}};
  }

  LookupResult result;
  if (!request.verses) {
    result.passage = store.GetPassage(request.book, request.chapter);
    result.heading = request.book + " " + FormatNumber(request.chapter);
    return result;
  }

  for (double verse = request.first; verse <= request.last; ++verse) {
    const std::string text = store.GetPassage(request.book, request.chapter, verse);
    if (text.empty()) break;
    result.passage += text;
    result.passage += kLineBreak;
    if (verse + 1 == verse) break;  // past the doubles' whole numbers
  }
  result.heading = VersesHeading(request.book, request.chapter, request.first, request.last);
  return result;
}

}  // namespace vl
