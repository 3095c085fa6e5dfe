/*
 * Joins a folder and a name into a path, and gives the release number as text.
 */
#include "core/files/paths.h"

#include "core/text/code_page.h"

namespace vl {

std::string JoinPath(std::string_view folder, std::string_view name, std::string_view separator) {
  std::string joined(folder);
  // Only the separator's first character is compared and added; an empty separator adds '\', and
  // an empty folder still gets one: ('', 'x') gives '\x'.
  const bool endsWithSeparator = !folder.empty() && !separator.empty() &&
                                 cp1252::ToUpper(folder.back()) == cp1252::ToUpper(separator.front());
  if (!endsWithSeparator) joined += separator.empty() ? std::string_view("\\") : separator.substr(0, 1);
  joined += name;
  return joined;
}

std::string VersionText() {
  constexpr int kMajor = 1, kMinor = 0, kRevision = 57;
  return std::to_string(kMajor) + "." + std::to_string(kMinor) + "." + std::to_string(kRevision);
}

}  // namespace vl
