// Chapter reading and the line reader against the plain rules: the lines of
// a file, read in chunks of any size, are the lines of the text split one
// character at a time, each longer than the longest line cut to its
// beginning; a chapter is its heading line and the lines after it up to the
// next heading line; a verse is cut by its digits.

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>

#include "core/files/line_reader.h"
#include "core/store/scripture_store.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"
#include "core/text/numbers.h"
#include "fuzz_support.h"

namespace {

bool IsHeading(std::string_view line) { return line.size() >= 7 && vl::cp1252::Upper(line.substr(0, 7)) == "CHAPTER"; }

std::optional<double> HeadingNumber(std::string_view line) {
  try {
    return vl::LeadingNumber(line.substr(7));
  } catch (const vl::AppError&) {
    return std::nullopt;
  }
}

// The chapter the plain way; a heading whose number cannot be read ends the
// reading as an error would.
std::optional<std::string> ModelChapter(const std::vector<std::string>& lines, std::int16_t chapter, bool& failed) {
  std::string text;
  bool inChapter = false;
  for (const std::string& line : lines) {
    if (IsHeading(line)) {
      if (inChapter) break;
      const std::optional<double> number = HeadingNumber(line);
      if (!number) {
        failed = true;
        return std::nullopt;
      }
      inChapter = *number == chapter;
    }
    if (inChapter) text += line + "\r\n";
  }
  if (!inChapter) return std::nullopt;
  return text;
}

std::vector<std::string> AllLines(vl::LineReader& reader, std::vector<bool>* cut = nullptr) {
  std::vector<std::string> lines;
  if (cut) cut->clear();
  for (std::string_view line; reader.Next(line);) {
    lines.emplace_back(line);
    if (cut) cut->push_back(reader.LineWasCut());
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const auto chapter = in.ConsumeIntegralInRange<std::int16_t>(-2, 12);
  const int verse = in.ConsumeIntegralInRange(0, 40);
  const std::size_t chunk = in.ConsumeIntegralInRange<std::size_t>(1, 64);
  // Half the time lines are cut at a few characters, so that cutting meets
  // every chunk boundary and line end.
  const std::size_t longest = in.ConsumeBool() ? in.ConsumeIntegralInRange<std::size_t>(1, 40) : vl::kLongestLine;
  const std::string text = in.ConsumeRemainingBytesAsString();
  std::vector<bool> linesCut;
  const std::vector<std::string> lines = fuzz::CutLines(fuzz::SplitLines(text), longest, &linesCut);

  std::vector<bool> readCut;
  vl::LineReader inMemory(text, longest);
  FUZZ_CHECK(AllLines(inMemory, &readCut) == lines && readCut == linesCut);
  const fuzz::Folder& folder = fuzz::TheFolder();
  folder.Write("book.txt", text);
  vl::LineReader fromFile = vl::LineReader::OpenFile(folder / "book.txt", chunk, longest);
  FUZZ_CHECK(AllLines(fromFile, &readCut) == lines && readCut == linesCut);

  bool failed = false;
  const std::optional<std::string> expected = ModelChapter(lines, chapter, failed);
  vl::LineReader chunked = vl::LineReader::OpenFile(folder / "book.txt", chunk, longest);
  try {
    const std::optional<std::string> chapterText = vl::ReadChapter(chunked, chapter);
    FUZZ_CHECK(!failed && chapterText == expected);
  } catch (const vl::AppError& e) {
    FUZZ_CHECK(e.Number() == vl::err::Overflow && failed);
    return 0;
  }
  if (!expected) return 0;

  // The verse: from the line that begins with its digits to the line that
  // begins with the next verse's digits.
  const std::string digits = std::to_string(verse), nextDigits = std::to_string(verse + 1);
  std::string cut;
  bool inVerse = false, done = false;
  const std::vector<std::string> chapterLines = fuzz::SplitLines(*expected);
  for (std::size_t i = 1; i < chapterLines.size() && !done; ++i) {
    const std::string& line = chapterLines[i];
    if (!inVerse && line.rfind(digits, 0) == 0) inVerse = true;
    else if (inVerse && line.rfind(nextDigits, 0) == 0) done = true;
    if (inVerse && !done) cut += (cut.empty() ? "" : "\r\n") + line;
  }
  if (inVerse && !done) cut += "\r\n";
  FUZZ_CHECK(vl::CutVerse(*expected, verse) == cut);
  return 0;
}
