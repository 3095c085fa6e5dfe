// The string helpers and the field splitter against the plain reading of
// their rules: occurrences found one by one from the left without overlap,
// fields cut at every separator, blanks removed one by one.

#include <fuzzer/FuzzedDataProvider.h>

#include "core/text/app_error.h"
#include "core/text/code_page.h"
#include "core/text/separation.h"
#include "core/text/strings.h"
#include "fuzz_support.h"

namespace {

// Positions (from 1) of the non-overlapping occurrences, left to right.
std::vector<std::size_t> Occurrences(std::string_view text, std::string_view pattern) {
  std::vector<std::size_t> at;
  // An empty pattern has no occurrences, so the count is 0 and every expected position is 0.
  if (pattern.empty()) return at;
  for (std::size_t i = 0; i + pattern.size() <= text.size();) {
    if (text.compare(i, pattern.size(), pattern) == 0) {
      at.push_back(i + 1);
      // Skipping the whole match keeps occurrences apart: in "aaaa" the pattern "aa" is found at 1
      // and 3, never at 2.
      i += pattern.size();
    } else {
      ++i;
    }
  }
  return at;
}

std::vector<std::string> Fields(std::string_view phrase, char separator) {
  // Starts with one empty field, so n separators give n + 1 fields and an empty phrase gives one
  // empty field; "a||b" with '|' gives "a", "" and "b".
  std::vector<std::string> fields(1);
  for (char c : phrase) {
    if (c == separator) fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

void CheckFindOccurrence(int occurrence, std::string_view text, std::string_view pattern, bool ignoreCase) {
  const std::string t = ignoreCase ? vl::cp1252::Upper(text) : std::string(text);
  const std::string p = ignoreCase ? vl::cp1252::Upper(pattern) : std::string(pattern);
  const std::vector<std::size_t> at = Occurrences(t, p);
  // Occurrence -1 asks for the last one and 1 up to the count for that one; 0, -2, -3 and any
  // number past the count expect 0.
  std::size_t expected = 0;
  if (occurrence == -1 && !at.empty()) expected = at.back();
  if (occurrence >= 1 && static_cast<std::size_t>(occurrence) <= at.size()) expected = at[occurrence - 1];
  FUZZ_CHECK(vl::CountOccurrences(text, pattern, ignoreCase) == static_cast<double>(at.size()));
  try {
    FUZZ_CHECK(static_cast<std::size_t>(vl::FindOccurrence(occurrence, text, pattern, ignoreCase)) == expected);
  } catch (const vl::AppError& e) {
    // Only a position too large for a 16-bit signed result may throw, and only as Overflow.
    FUZZ_CHECK(e.Number() == vl::err::Overflow && expected > 32767);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const bool ignoreCase = in.ConsumeBool();
  // The range runs below -1 and 0 and past most counts, so the cases that expect 0 are drawn as
  // well.
  const int occurrence = in.ConsumeIntegralInRange(-3, 40);
  const std::string pattern = in.ConsumeRandomLengthString(8);
  const std::string text = in.ConsumeRemainingBytesAsString();

  CheckFindOccurrence(occurrence, text, pattern, ignoreCase);

  std::string spaced = text;
  std::string noBlanks;
  for (char c : text) {
    if (c != ' ') noBlanks += c;
  }
  // RemoveSpaces works in place and returns the result, so both the returned value and the changed
  // string are checked.
  FUZZ_CHECK(vl::RemoveSpaces(spaced) == noBlanks && spaced == noBlanks);

  std::string bracketed = text;
  std::string stripped;
  for (char c : text) {
    // An opening bracket becomes a blank and a closing bracket is dropped.
    if (c == '[') stripped += ' ';
    else if (c != ']') stripped += c;
  }
  FUZZ_CHECK(vl::StripBrackets(bracketed) == stripped && bracketed == stripped);

  const std::string_view trimmed = vl::TrimBlanks(text);
  FUZZ_CHECK(trimmed.empty() || (trimmed.front() != ' ' && trimmed.back() != ' '));
  FUZZ_CHECK(text.find(trimmed) != std::string::npos);
  std::size_t leading = 0;
  while (leading < text.size() && text[leading] == ' ') ++leading;
  // TrimBlanks returns a view into text itself, so its data must start just past the leading
  // blanks; an all-blank text gives an empty view.
  FUZZ_CHECK(trimmed.empty() ? leading == text.size() : trimmed.data() == text.data() + leading);

  // The field splitter, with the pattern's first character as separator.
  const char separator = pattern.empty() ? '|' : pattern[0];
  vl::clsSeparation splitter;
  splitter.Separator(std::string(1, separator));
  const std::vector<std::string> fields = Fields(text, separator);
  try {
    splitter.Phrase(text);
  } catch (const vl::AppError& e) {
    // Phrase may refuse only a text of more than 32767 fields, and only with Overflow.
    FUZZ_CHECK(e.Number() == vl::err::Overflow && fields.size() > 32767);
    return 0;
  }
  FUZZ_CHECK(static_cast<std::size_t>(splitter.MaxItems()) == fields.size());
  std::string joined;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string item = splitter.Item(static_cast<int>(i + 1));
    FUZZ_CHECK(item == (text.empty() ? std::string() : fields[i]));
    if (i > 0) joined += separator;
    joined += item;
  }
  // Joining the items with the separator rebuilds the text, so no item keeps a separator or loses
  // a byte.
  FUZZ_CHECK(joined == text);
  if (!text.empty()) {
    try {
      splitter.Item(static_cast<int>(fields.size() + 1));
      // Reached only when Item did not throw, and the check then fails.
      FUZZ_CHECK(!"a field past the last");
    } catch (const vl::AppError& e) {
      FUZZ_CHECK(e.Number() == vl::err::SubscriptOutOfRange);
    }
  }
  return 0;
}
