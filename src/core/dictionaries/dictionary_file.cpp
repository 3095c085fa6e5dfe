/*
 * Reads the dictionary files line by line through LineReader; the first line is the caption and is
 * never treated as an entry. ReadDictionaryList gathers the headwords for the list.
 * LookUpDictionaryEntry scans for the first headword equal, by CaseKey, to the typed word, and
 * only then splits that line with clsSeparation into a definition and references. Headwords are
 * cut at the first separator directly, not through the splitter. FirstEntryStartingWith matches
 * typed prefixes against the listed headwords.
 */
#include "core/dictionaries/dictionary_file.h"

#include "core/text/code_page.h"
#include "core/text/encoded_text.h"
#include "core/files/line_reader.h"
#include "core/text/separation.h"
#include "core/text/strings.h"

namespace vl {
namespace {

clsSeparation Splitter(char separator) {
  clsSeparation splitter;
  splitter.Separator(std::string(1, separator));
  return splitter;
}

// Field index, or the empty text when the line has fewer fields.
std::string FieldOrEmpty(const clsSeparation& splitter, int index) {
  // Fields count from 1, the headword being Item(1).
  return index <= splitter.MaxItems() ? splitter.Item(index) : std::string();
}

DictionaryEntry EntryOf(const clsSeparation& line, DictionaryFormat format) {
  DictionaryEntry entry;
  // "abba|father|ref1;ref2" gives "ABBA: father" and the references "ref1" and "ref2"; "Adam,man"
  // gives "ADAM: man".
  entry.definition = UpperCase(line.Item(1), format.encoding) + ": " + FieldOrEmpty(line, 2);
  if (format.hasReferences) {
    clsSeparation references = Splitter(';');
    references.Phrase(FieldOrEmpty(line, 3));
    entry.references = references.Items();
  }
  return entry;
}

// Field 1 without counting the line's separators: a damaged line with more
// than the splitter's field count can hold must not hide the others.
std::string_view FirstField(std::string_view line, char separator) { return line.substr(0, line.find(separator)); }

}  // namespace

DictionaryContents ReadDictionaryList(std::string_view path, DictionaryFormat format) {
  // A line longer than kLongestDictionaryLine is cut, which LineWasCut reports.
  LineReader reader = LineReader::OpenFile(path, kReadChunk, kLongestDictionaryLine);
  DictionaryContents contents;
  std::string_view line;
  // An empty file leaves both the caption and the headwords empty.
  if (!reader.Next(line)) return contents;
  contents.caption = std::string(line);
  while (reader.Next(line)) contents.headwords.emplace_back(FirstField(line, format.separator));
  return contents;
}

std::optional<DictionaryEntry> LookUpDictionaryEntry(std::string_view path, DictionaryFormat format,
                                                     std::string_view typedWord,
                                                     const std::function<void()>& afterOpening) {
  // The typed word is trimmed and keyed once; each headword is keyed the same way, so the
  // comparison ignores letter case.
  const std::string searchWord = CaseKey(TrimBlanks(typedWord), format.encoding);
  LineReader reader = LineReader::OpenFile(path, kReadChunk, kLongestDictionaryLine);
  // afterOpening runs only after the file has opened, since a failed open throws first.
  if (afterOpening) afterOpening();
  std::string_view line;
  if (!reader.Next(line)) return std::nullopt;  // the caption is never matched
  clsSeparation splitter = Splitter(format.separator);
  while (reader.Next(line)) {
    // Only the matching line is split into fields; the others are compared by their first field
    // alone.
    if (CaseKey(FirstField(line, format.separator), format.encoding) != searchWord) continue;
    splitter.Phrase(std::string(line));
    DictionaryEntry entry = EntryOf(splitter, format);
    if (reader.LineWasCut()) entry.definition += kCutEntryNote;
    return entry;
  }
  return std::nullopt;
}

// An empty typed text matches index 0 when there is any entry.
int FirstEntryStartingWith(const std::vector<std::string>& entries, std::string_view typed, TextEncoding encoding) {
  if (encoding == TextEncoding::kUtf8) {
    const std::string wanted = CaseKey(typed, encoding);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (CaseKey(entries[i], encoding).starts_with(wanted)) return static_cast<int>(i);
    }
    return -1;
  }
  // In the single-byte code page, the entry's first wanted.size() bytes are upper-cased and
  // compared, so an entry shorter than the typed text never matches.
  const std::string wanted = cp1252::Upper(typed);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string& entry = entries[i];
    if (entry.size() >= wanted.size() && cp1252::Upper(std::string_view(entry).substr(0, wanted.size())) == wanted)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vl
