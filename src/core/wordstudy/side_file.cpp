/*
 * Helpers for the side-file readers: cutting fields, checking numbers and locating a file in the
 * data folder.
 */
#include "core/wordstudy/side_file.h"

#include <charconv>
#include <filesystem>

#include "core/files/data_files.h"

namespace vl::side_file {

std::string_view CutAt(std::string_view& text, char sep) {
  const std::size_t at = text.find(sep);
  const std::string_view head = text.substr(0, at);
  // Without sep the whole text is the head and text ends empty: 'a\tb' gives 'a' leaving 'b', 'a'
  // gives 'a' leaving ''.
  text = at == std::string_view::npos ? std::string_view{} : text.substr(at + 1);
  return head;
}

int ToInt(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars takes a '-', so negatives are rejected here, as are trailing bytes and values too
  // large for int.
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value < 0) {
    throw Damaged{"a number is not one"};
  }
  return value;
}

std::optional<std::string> ReadIfPresent(std::string_view folder, std::string_view relativePath, std::string& shownPath) {
  const std::filesystem::path path = std::filesystem::path(folder) / relativePath;
  const std::filesystem::path resolved = ResolveDataPath(path.string());
  shownPath = ShownPath(resolved);
  return ReadDataFileIfPresent(resolved.string(), "The word study file");
}

}  // namespace vl::side_file
