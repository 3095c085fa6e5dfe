// The dictionary files: the list is line 1 as caption and field 1 of every
// further line; a lookup finds the first line after the caption whose field
// 1, upper-cased, is the typed word trimmed and upper-cased, and shows its
// fields as the plain split at the separator gives them. Sometimes a line
// past the longest line is added: it counts cut to its beginning, and its
// definition ends with the note that says so.

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>

#include "core/dictionaries/dictionary_file.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"
#include "fuzz_support.h"

namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == separator) fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

std::string Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const vl::DictionaryFormat format = in.ConsumeBool() ? vl::kWordDictionaryFormat : vl::kNamesDictionaryFormat;
  const std::string typed = in.ConsumeRandomLengthString(16);
  const bool huge = in.ConsumeBool() && in.ConsumeBool() && in.ConsumeBool();
  std::string content = in.ConsumeRemainingBytesAsString();
  if (huge) {
    // The input's own text, repeated past the longest line, as a last line.
    const std::string piece = content.empty() ? std::string("x") : content;
    std::string line = typed + std::string(1, format.separator);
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

  // Typed as a headword of the file half of the time, so that lookups find.
  std::string word = typed;
  if (!contents.headwords.empty() && !typed.empty() && (typed[0] & 1)) {
    word = contents.headwords[static_cast<unsigned char>(typed[0]) % contents.headwords.size()];
  }
  const std::string wanted = vl::cp1252::Upper(Trim(word));
  std::optional<std::vector<std::string>> fields;
  bool fieldsCut = false;
  for (std::size_t i = 1; i < lines.size() && !fields; ++i) {
    std::vector<std::string> split = Split(lines[i], format.separator);
    if (vl::cp1252::Upper(split[0]) == wanted) {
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
  FUZZ_CHECK(entry->definition == vl::cp1252::Upper((*fields)[0]) + ": " + (*fields)[1] +
                                      (fieldsCut ? std::string(vl::kCutEntryNote) : std::string()));
  if (format.hasReferences) {
    FUZZ_CHECK(entry->references == Split((*fields)[2], ';'));
  } else {
    FUZZ_CHECK(entry->references.empty());
  }
  return 0;
}
