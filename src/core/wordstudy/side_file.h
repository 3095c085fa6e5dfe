#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/app_error.h"
#include "core/text/lines.h"

// What the word study's side files share: a first line that names the kind
// of file and its version, then lines of fields. The importer ends each line
// with CR LF; a file an editor saved with LF ends reads the same, as other
// side files do, since no field can hold a CR or a LF.
namespace vl::side_file {

// A damaged field; the reader turns it into an AppError naming the line.
struct Damaged {
  const char* what;
};

// The part of text before the first sep; text keeps what follows it.
std::string_view CutAt(std::string_view& text, char sep);

// The whole of text as a number; Damaged when it is not one.
int ToInt(std::string_view text);

// Reads every line after the header "<name> <version>" through parseLine,
// which throws Damaged on a line it cannot read. Throws AppError, naming
// path, for another kind of file, a later version or a damaged line.
void ReadLines(std::string_view text, std::string_view name, int version, std::string_view path,
               const auto& parseLine) {
  LineSplitter lines(text, LineEnds::kAnyBreak);
  std::string_view line;
  std::size_t number = 1;
  auto fail = [&](const std::string& why) {
    return AppError(err::PathFileAccessError, "The word study file " + std::string(path) + " cannot be read: " +
                                                  why + " (line " + std::to_string(number) + ").");
  };
  const std::string expected = std::string(name) + ' ';
  if (!lines.Next(line) || line.substr(0, expected.size()) != expected) throw fail("it is no " + std::string(name) + " file");
  if (line != expected + std::to_string(version)) throw fail("it was written by a later version of the importer");
  while (lines.Next(line)) {
    ++number;
    if (line.empty()) continue;
    try {
      parseLine(line);
    } catch (const Damaged& damaged) {
      throw fail(std::string("it is damaged, ") + damaged.what);
    }
  }
}

// The whole file, when the data folder has it; none when nothing is there.
// Throws AppError for anything else there that cannot be read.
std::optional<std::string> ReadIfPresent(std::string_view folder, std::string_view relativePath, std::string& shownPath);

}  // namespace vl::side_file
