#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_encoding.h"

// Reading the two dictionary files. Line 1 is the window caption; every
// further line is one entry whose first field is its headword:
//   word dictionary   HEADWORD|definition|reference;reference
//   names dictionary  NAME,meaning
namespace vl {

struct DictionaryFormat {
  char separator;
  bool hasReferences;  // a third field of ";"-separated references
  TextEncoding encoding = TextEncoding::kWindows1252;  // the Bible folder's
};

inline constexpr DictionaryFormat kWordDictionaryFormat{'|', true};
inline constexpr DictionaryFormat kNamesDictionaryFormat{',', false};

// A format as a Bible folder of that encoding writes it.
constexpr DictionaryFormat InEncoding(DictionaryFormat format, TextEncoding encoding) {
  format.encoding = encoding;
  return format;
}

struct DictionaryContents {
  // Empty when the file holds no line at all.
  std::optional<std::string> caption;
  // Field 1 of every line after the caption, exactly as written, in file
  // order; an empty line gives an empty entry.
  std::vector<std::string> headwords;
};

// A missing or unreadable file is an AppError (53 File not found, ...).
DictionaryContents ReadDictionaryList(std::string_view path, DictionaryFormat format);

struct DictionaryEntry {
  // The headword upper-cased, ": ", then the definition. A line too long to
  // read whole gives its beginning and then kCutEntryNote.
  std::string definition;
  // Word dictionary only: the references exactly as written, blanks kept.
  std::vector<std::string> references;
};

// The longest dictionary line read whole: its text goes into one box, whose
// layout time grows faster than its length.
inline constexpr std::size_t kLongestDictionaryLine = 1024 * 1024;

inline constexpr std::string_view kCutEntryNote =
    "\r\n\r\n[This entry is too long to show whole: only its first megabyte is shown.]";

// Looks up the first line whose headword, upper-cased, equals the typed word
// trimmed of blanks and upper-cased. The file is opened first (a missing or
// unreadable file is an AppError and afterOpening does not run), then
// afterOpening runs, then the lines are read up to the first match.
// A matching line with too few fields counts its missing fields as empty, so
// a damaged entry still shows what it has.
std::optional<DictionaryEntry> LookUpDictionaryEntry(std::string_view path, DictionaryFormat format,
                                                     std::string_view typedWord,
                                                     const std::function<void()>& afterOpening = {});

// Index of the first entry whose beginning equals the typed text, ignoring
// letter case; -1 when none does. An empty text matches the first entry.
int FirstEntryStartingWith(const std::vector<std::string>& entries, std::string_view typed,
                           TextEncoding encoding = TextEncoding::kWindows1252);

}  // namespace vl
