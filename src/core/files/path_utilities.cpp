/*
 * Answers questions about data files by opening them through OpenDataFileForReading, and works out
 * paths as texts of separator-ended levels, counting and finding separators with CountOccurrences
 * and FindOccurrence, whose positions are used here as 1-based.
 */
#include "core/files/path_utilities.h"

#include <cstdio>
#include <limits>

#include "core/files/paths.h"
#include "core/files/data_files.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"
#include "core/text/strings.h"

namespace vl {
namespace {

int Count(std::string_view text, std::string_view pattern, bool ignoreCase = false) {
  return static_cast<int>(CountOccurrences(text, pattern, ignoreCase));
}

}  // namespace

bool FileExists(std::string_view path) {
  try {
    // Every opening failure arrives as AppError, so all of them, not only a missing file, become
    // false.
    return static_cast<bool>(OpenDataFileForReading(path));
  } catch (const AppError&) {
    return false;
  }
}

std::optional<FileSizeValue> FileSize(std::string_view path, std::int32_t unit) {
  if (unit < 1 || unit > 3) return std::nullopt;
  const DataFile file = OpenDataFileForReading(path);
  if (std::fseek(file.Handle(), 0, SEEK_END) != 0) file.ThrowAccessError();
  const long bytes = std::ftell(file.Handle());
  if (bytes < 0) file.ThrowAccessError();
  if (unit == 1) {
    if (bytes > std::numeric_limits<std::int32_t>::max()) throw AppError(err::Overflow);
    return FileSizeValue(static_cast<std::int32_t>(bytes));
  }
  // Example: 1572864 bytes give 1536 for unit 2 and 1.5 for unit 3.
  double size = static_cast<double>(bytes) / 1024;
  if (unit == 3) size /= 1024;
  return FileSizeValue(size);
}

std::string ResolvePath(std::string_view folderIn, std::string_view relativeIn, std::string_view separator) {
  std::string folder = JoinPath(folderIn, "", separator);
  std::string relative(relativeIn);
  const std::string upLevel = ".." + std::string(separator);
  const int up = Count(relative, upLevel);
  if (up == 0) return folder + relative;

  const int depth = Count(folder, separator);
  // Trace for ('C:\Texts\Data', '..\Notes\list.txt'): 'C:\Texts\Data\' has depth 3, up is 1, keep
  // is 2, and cutting at the second separator (position 9) leaves 'C:\Texts\'; keep never falls
  // below 1, so the first level stays.
  const int keep = depth - up < 1 ? 1 : depth - up;
  folder.resize(static_cast<std::size_t>(FindOccurrence(keep, folder, separator)));

  const auto lastUp = static_cast<std::size_t>(FindOccurrence(-1, relative, upLevel));
  // Everything through the last '..\' goes, wherever it lies: position 1 less 1 plus 3 characters
  // drops '..\', leaving 'Notes\list.txt'.
  relative.erase(0, lastUp - 1 + upLevel.size());
  return folder + relative;
}

std::string RelativePath(std::string_view fromPathIn, std::string_view toPathIn, std::string_view separator,
                         std::string_view outSeparator) {
  std::string fromPath(fromPathIn);
  std::string toPath(toPathIn);
  const std::string upperSeparator = cp1252::Upper(separator);

  const int levels = Count(fromPath, separator, true);
  int shared = 0;
  for (int i = 0; i < levels; ++i) {
    const auto p = static_cast<std::size_t>(FindOccurrence(1, cp1252::Upper(fromPath), upperSeparator));
    // p is the length of fromPath's first level, separator included; the loop stops at the first
    // level that toPath lacks or spells otherwise, letter case aside.
    if (p == 0 || toPath.size() < p || cp1252::Upper(fromPath.substr(0, p)) != cp1252::Upper(toPath.substr(0, p))) {
      break;
    }
    fromPath.erase(0, p);
    toPath.erase(0, p);
    ++shared;
  }

  std::string result;
  // With no shared level toPath comes back alone; otherwise each level left in fromPath adds one
  // '..', so 'Data\' against 'Notes\list.txt' gives '..\Notes\list.txt'.
  if (shared > 0 || levels == 0) {
    const int below = Count(fromPath, separator, true);
    for (int i = 0; i < below; ++i) result += ".." + std::string(outSeparator);
  }
  result += toPath;

  if (outSeparator != separator) {
    const int toReplace = Count(result, separator);
    for (int i = 0; i < toReplace; ++i) {
      const auto p = static_cast<std::size_t>(FindOccurrence(1, result, separator));
      // One character is replaced at the first separator left, each time round.
      result.replace(p - 1, 1, outSeparator);
    }
  }
  return result;
}

}  // namespace vl
