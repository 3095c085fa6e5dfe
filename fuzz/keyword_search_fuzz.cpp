// The keyword search against its rule read line by line: every line of
// every book, Old Testament first, whose upper case holds the search text
// gives "book chapter:line" and two line breaks, the chapter being that of
// the last heading line read; a full view or a heading too big to read
// ends the search, keeping the entries found before.

#include <fuzzer/FuzzedDataProvider.h>

#include "core/search/keyword_search.h"
#include "core/store/map_file.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"
#include "core/text/numbers.h"
#include "fuzz_support.h"

namespace {

using Outcome = vl::KeywordSearchResult::Outcome;

struct Book {
  const char* file;  // below the data folder
  const char* name;
};
constexpr Book kBooks[] = {{"ot/Alpha.txt", "Alpha"}, {"ot/beta.txt", "beta"}, {"nt/Gamma.txt", "Gamma"}};

vl::KeywordSearchResult Model(const std::vector<std::string>& contents, const std::string& needle,
                              std::size_t capacity) {
  vl::KeywordSearchResult result;
  std::string chapter;
  for (std::size_t b = 0; b < contents.size(); ++b) {
    for (const std::string& line : fuzz::SplitLines(contents[b])) {
      if (line.size() >= 7 && vl::cp1252::Upper(line.substr(0, 7)) == "CHAPTER") {
        try {
          chapter = vl::FormatNumber(vl::LeadingNumber(line.substr(7)));
        } catch (const vl::AppError& e) {
          result.outcome = Outcome::Failed;
          result.errorNumber = e.Number();
          return result;
        }
      }
      if (vl::cp1252::Upper(line).find(needle) == std::string::npos) continue;
      ++result.hitCount;
      const std::string entry = std::string(kBooks[b].name) + " " + chapter + ":" + line + "\r\n\r\n";
      if (result.text.size() + entry.size() > capacity) {
        result.outcome = Outcome::TooManyResults;
        return result;
      }
      result.text += entry;
    }
  }
  return result;
}

// The text looked for: upper case; for a word search trimmed and after a blank.
std::string Needle(const std::string& query, bool wordSearch) {
  std::string upper = vl::cp1252::Upper(query);
  if (!wordSearch) return upper;
  while (!upper.empty() && upper.front() == ' ') upper.erase(0, 1);
  while (!upper.empty() && upper.back() == ' ') upper.pop_back();
  return " " + upper;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const bool wordSearch = in.ConsumeBool();
  const auto capacity = in.ConsumeIntegralInRange<std::size_t>(0, 1 << 16);
  const std::string query = in.ConsumeRandomLengthString(12);
  std::vector<std::string> contents;
  for (int b = 0; b < 2; ++b) contents.push_back(in.ConsumeRandomLengthString(size));
  contents.push_back(in.ConsumeRemainingBytesAsString());

  const fuzz::Folder& folder = fuzz::TheFolder();
  folder.Write("ot/map.txt", vl::EncodeBookRecord(kBooks[0].name, 1) + vl::EncodeBookRecord(kBooks[1].name, 1));
  folder.Write("nt/map.txt", vl::EncodeBookRecord(kBooks[2].name, 1));
  for (std::size_t b = 0; b < contents.size(); ++b) folder.Write(kBooks[b].file, contents[b]);

  const vl::KeywordSearchResult result = vl::KeywordSearch({folder / "ot/", folder / "nt/"}, query, wordSearch, capacity);
  std::string trimmed = query;
  while (!trimmed.empty() && trimmed.front() == ' ') trimmed.erase(0, 1);
  if (trimmed.empty()) {
    FUZZ_CHECK(result.hitCount == 0 && result.text.empty() && result.outcome == Outcome::Completed);
    return 0;
  }
  const vl::KeywordSearchResult expected = Model(contents, Needle(query, wordSearch), capacity);
  FUZZ_CHECK(result.outcome == expected.outcome);
  FUZZ_CHECK(result.hitCount == expected.hitCount);
  FUZZ_CHECK(result.text == expected.text);
  FUZZ_CHECK(result.errorNumber == expected.errorNumber);
  return 0;
}
