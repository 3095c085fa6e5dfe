#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/session/folder_format.h"
#include "core/store/map_file.h"
#include "temp_folder.h"

// Writes a UTF-8 data folder's testaments: the format file that marks it,
// and for each testament its map of 64-byte records and a file per book.
namespace vl::test {

// Marks the folder as UTF-8 and gives the prefixes of its two testaments.
inline std::array<std::string, 2> MakeUtf8Folder(const TempFolder& folder) {
  folder.Write(kFolderFormatFileName, FolderFormatText(TextEncoding::kUtf8));
  return {folder / "ot/", folder / "nt/"};
}

// books: (UTF-8 name, the book file's bytes) in map order.
inline void WriteUtf8Testament(const TempFolder& folder, std::string_view testament,
                               const std::vector<std::pair<std::string, std::string>>& books) {
  std::string map;
  for (const auto& [name, content] : books) {
    map += EncodeBookRecord(name, 1, TextEncoding::kUtf8);
    folder.Write(std::string(testament) + "/" + name + ".txt", content);
  }
  folder.Write(std::string(testament) + "/map.txt", map);
}

}  // namespace vl::test
