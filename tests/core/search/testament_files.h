#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/store/map_file.h"
#include "temp_folder.h"

namespace vl::test {

// Makes the folders ot/ and nt/ of a data folder; gives their prefixes.
inline std::array<std::string, 2> MakeTestaments(const TempFolder& folder) {
  std::filesystem::create_directories(folder.Path() / "ot");
  std::filesystem::create_directories(folder.Path() / "nt");
  return {folder / "ot/", folder / "nt/"};
}

// Writes a testament's map file ("ot" or "nt") of books, given as (name,
// content) in map order, and each book's file unless told not to.
inline void WriteTestament(const TempFolder& folder, std::string_view testament,
                           const std::vector<std::pair<std::string, std::string>>& books, bool writeBookFiles = true) {
  std::string map;
  for (const auto& [name, content] : books) {
    map += EncodeBookRecord(name, 1);
    if (writeBookFiles) folder.Write(std::string(testament) + "/" + name + ".txt", content);
  }
  folder.Write(std::string(testament) + "/map.txt", map);
}

}  // namespace vl::test
