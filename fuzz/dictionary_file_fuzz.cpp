// The dictionary files: the list is line 1 as caption and field 1 of every
// further line; a lookup finds the first line after the caption whose field
// 1, upper-cased, is the typed word trimmed and upper-cased, and shows its
// fields as the plain split at the separator gives them. Sometimes a line
// past the longest line is added: it counts cut to its beginning, and its
// definition ends with the note that says so. In a UTF-8 folder the same
// holds with Unicode's letter case: the headwords are the file's bytes as
// they are, the definition shows each damaged byte as U+FFFD, and completing
// a typed beginning finds the first entry it begins, letter case aside.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/dictionaries/dictionary_file.h"
#include "core/text/app_error.h"
#include "core/text/encoded_text.h"
#include "core/text/utf8.h"
#include "fuzz_support.h"

namespace {

// The fields as views of the line, each ending at the next separator found
// with find: a line past the longest holds a megabyte and up to as many
// fields, and copied a character at a time under the fuzzer's
// instrumentation they made each such run take a tenth of a second.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    fields.emplace_back(text.substr(0, end));
  }
  fields.emplace_back(text);
  return fields;
}

std::string Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

// The first entry whose key begins with the typed text's key, and never one
// past an entry equal to the typed text.
void CheckCompletion(const std::vector<std::string>& entries, std::string_view typed, vl::TextEncoding encoding) {
  const int found = vl::FirstEntryStartingWith(entries, typed, encoding);
  FUZZ_CHECK(found >= -1 && found < static_cast<int>(entries.size()));
  const std::string key = vl::CaseKey(typed, encoding);
  const auto begins = [&](const std::string& entry) { return vl::CaseKey(entry, encoding).starts_with(key); };
  const auto end = found < 0 ? entries.end() : entries.begin() + found;
  FUZZ_CHECK(std::none_of(entries.begin(), end, begins));
  if (found >= 0) FUZZ_CHECK(begins(entries[static_cast<std::size_t>(found)]));
  const auto same = std::find(entries.begin(), entries.end(), typed);
  if (same != entries.end()) FUZZ_CHECK(found >= 0 && found <= same - entries.begin());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // Bit 0 the file, bit 1 the folder's encoding.
  const auto choice = in.ConsumeIntegral<std::uint8_t>();
  const vl::TextEncoding encoding = choice & 2 ? vl::TextEncoding::kUtf8 : vl::TextEncoding::kWindows1252;
  const vl::DictionaryFormat format =
      vl::InEncoding(choice & 1 ? vl::kWordDictionaryFormat : vl::kNamesDictionaryFormat, encoding);
  const std::string typed = in.ConsumeRandomLengthString(16);
  const bool huge = in.ConsumeBool() && in.ConsumeBool() && in.ConsumeBool();
  std::string content = in.ConsumeRemainingBytesAsString();
  if (huge) {
    // The input's own text, repeated past the longest line, as a last line.
    // Its CRs are left out, so that it stays one line: repeated, a text of
    // short lines would make hundreds of thousands of entries, and a run
    // that takes seconds.
    std::string piece;
    std::remove_copy(content.begin(), content.end(), std::back_inserter(piece), '\r');
    if (piece.empty()) piece = "x";
    std::string line = typed + std::string(1, format.separator);
    line.reserve(line.size() + vl::kLongestDictionaryLine + piece.size());
    while (line.size() <= vl::kLongestDictionaryLine) line += piece;
    content += "\r\n" + line;
  }
  const fuzz::Folder& folder = fuzz::TheFolder();
  folder.Write("dictionary.txt", content);
  const std::string path = folder / "dictionary.txt";
  std::vector<bool> cut;
  const std::vector<std::string> lines = fuzz::CutLines(fuzz::SplitLines(content), vl::kLongestDictionaryLine, &cut);

  const vl::DictionaryContents contents = vl::ReadDictionaryList(path, format);
  FUZZ_CHECK(contents.caption.has_value() == !lines.empty());
  if (contents.caption) FUZZ_CHECK(*contents.caption == lines[0]);
  FUZZ_CHECK(contents.headwords.size() == (lines.empty() ? 0 : lines.size() - 1));
  for (std::size_t i = 0; i < contents.headwords.size(); ++i) {
    FUZZ_CHECK(contents.headwords[i] == Split(lines[i + 1], format.separator)[0]);
  }

  CheckCompletion(contents.headwords, typed, encoding);

  // Typed as a headword of the file half of the time, so that lookups find.
  std::string word = typed;
  if (!contents.headwords.empty() && !typed.empty() && (typed[0] & 1)) {
    word = contents.headwords[static_cast<unsigned char>(typed[0]) % contents.headwords.size()];
  }
  const std::string wanted = vl::CaseKey(Trim(word), encoding);
  std::optional<std::vector<std::string_view>> fields;
  bool fieldsCut = false;
  for (std::size_t i = 1; i < lines.size() && !fields; ++i) {
    std::vector<std::string_view> split = Split(lines[i], format.separator);
    if (vl::CaseKey(split[0], encoding) == wanted) {
      fields = std::move(split);
      fieldsCut = cut[i];
    }
  }

  std::optional<vl::DictionaryEntry> entry;
  try {
    entry = vl::LookUpDictionaryEntry(path, format, word);
  } catch (const vl::AppError& e) {
    // A matching line whose fields or references the field count cannot hold.
    FUZZ_CHECK(e.Number() == vl::err::Overflow && fields &&
               (fields->size() > 32767 || (fields->size() > 2 && Split((*fields)[2], ';').size() > 32767)));
    return 0;
  }
  FUZZ_CHECK(entry.has_value() == fields.has_value());
  if (!entry) return 0;
  fields->resize(std::max<std::size_t>(fields->size(), 3));
  FUZZ_CHECK(entry->definition == vl::UpperCase((*fields)[0], encoding) + ": " + std::string((*fields)[1]) +
                                      (fieldsCut ? std::string(vl::kCutEntryNote) : std::string()));
  // The headword as shown: one character for each read, damaged bytes as U+FFFD.
  if (encoding == vl::TextEncoding::kUtf8) {
    const std::string shown = vl::UpperCase((*fields)[0], encoding);
    FUZZ_CHECK(vl::utf8::IsValid(shown) && vl::utf8::CharacterCount(shown) == vl::utf8::CharacterCount((*fields)[0]));
  }
  if (format.hasReferences) {
    FUZZ_CHECK(std::ranges::equal(entry->references, Split((*fields)[2], ';')));
  } else {
    FUZZ_CHECK(entry->references.empty());
  }
  return 0;
}
