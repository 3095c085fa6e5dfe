/*
 * Writes and reads a commentary folder's catalogue and names each chapter's notes file.
 * FormatCommentaryCatalogue emits the format line and four keys in a fixed order.
 * ParseCommentaryCatalogue checks the format line and version first, then reads keys in any order
 * and skips unknown ones. It throws AppError through Fail for anything else it cannot use.
 * LoadCommentaryCatalogue reads the file from a folder and passes its path, so that messages name
 * it.
 */
#include "core/commentary/commentary_catalogue.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <vector>

#include "core/files/data_files.h"
#include "core/text/app_error.h"
#include "core/text/lines.h"

namespace vl {
namespace {

constexpr std::string_view kFormatLine = "versalume commentary ";

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw AppError(err::BadFileNameOrNumber, "The commentary catalogue " + where + " " + what);
}

// The whole text must be digits. Empty text, a sign, trailing characters or a value too large for
// size_t all fail.
bool ParseCount(std::string_view text, std::size_t& value) {
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && stop == text.data() + text.size();
}

}  // namespace

std::string FormatCommentaryCatalogue(const CommentaryCatalogue& catalogue) {
  std::string books;
  // Books are joined by single blanks, the separator the parser splits on.
  for (int book : catalogue.books) books += (books.empty() ? "" : " ") + std::to_string(book);
  return std::string(kFormatLine) + std::to_string(kCommentaryFormatVersion) + "\ntitle=" + catalogue.title +
         "\nmodule=" + catalogue.module + "\nnotes=" + std::to_string(catalogue.notes) + "\nbooks=" + books + "\n";
}

CommentaryCatalogue ParseCommentaryCatalogue(std::string_view text, const std::string& where) {
  // Lines break at any line ending. An empty text still reaches the format check and fails there.
  const std::vector<std::string_view> lines = SplitLines(text, LineEnds::kAnyBreak);
  const std::string_view line = lines.empty() ? std::string_view() : lines.front();
  if (line.substr(0, kFormatLine.size()) != kFormatLine) Fail(where, "is not a commentary catalogue");
  std::size_t version = 0;
  // The version must be digits only and equal this reader's. A higher version is refused outright,
  // while unknown keys are only skipped below.
  if (!ParseCount(line.substr(kFormatLine.size()), version) || version != kCommentaryFormatVersion) {
    Fail(where, "is of version " + std::string(line.substr(kFormatLine.size())) + ", which this reader cannot read");
  }
  CommentaryCatalogue catalogue;
  bool haveNotes = false;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // Blank lines, such as one left after the final line break, are skipped.
    if (line.empty()) continue;
    // The key ends at the first '=', so a title may itself contain '='.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) Fail(where, "has a line without '=': " + std::string(line));
    const std::string_view key = line.substr(0, equals);
    std::string_view value = line.substr(equals + 1);
    // A repeated title, module or notes key overwrites the earlier one. A repeated books line
    // appends, and its books must keep rising past the last one already read.
    if (key == "title") {
      catalogue.title = value;
    } else if (key == "module") {
      catalogue.module = value;
    } else if (key == "notes") {
      haveNotes = ParseCount(value, catalogue.notes);
      if (!haveNotes) Fail(where, "gives no count of notes");
    } else if (key == "books") {
      // Books split at single blanks; two blanks in a row leave an empty piece, which ParseCount
      // rejects. Each book must be 1-66 and above the one before it, so '1 3 2' fails at 2.
      while (!value.empty()) {
        const std::size_t blank = value.find(' ');
        std::size_t book = 0;
        if (!ParseCount(value.substr(0, blank), book) || book < 1 || book > 66 ||
            (!catalogue.books.empty() && static_cast<int>(book) <= catalogue.books.back())) {
          Fail(where, "names books it cannot have");
        }
        catalogue.books.push_back(static_cast<int>(book));
        value = blank == std::string_view::npos ? std::string_view() : value.substr(blank + 1);
      }
    }  // other keys belong to later versions that kept this one readable
  }
  // notes is the only key a catalogue must have. A missing title, module or books line leaves that
  // field empty.
  if (!haveNotes) Fail(where, "gives no count of notes");
  return catalogue;
}

CommentaryCatalogue LoadCommentaryCatalogue(const std::string& folder) {
  const std::string path = (std::filesystem::path(folder) / kCommentaryCatalogueFileName).string();
  return ParseCommentaryCatalogue(ReadDataFile(path), path);
}

// Uses '/' on every platform, relative to the commentary folder: book 1, chapter 50 gives
// notes/1/50.txt. Neither number is checked.
std::string ChapterNotesPath(int book, int chapter) {
  return "notes/" + std::to_string(book) + "/" + std::to_string(chapter) + ".txt";
}

}  // namespace vl
