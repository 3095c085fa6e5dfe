/*
 * Makes a temporary data folder with ot and nt subfolders for search tests and removes it when the
 * object is destroyed. WriteTestament writes a testament's map file and, by default, each book's
 * file, all through Write, with paths relative to the folder's root. Prefixes gives the two
 * testament paths in the form KeywordSearch takes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/store/map_file.h"

namespace vl::test {

// A data folder with ot/ and nt/ made by a test, removed when it ends.
class TempDataFolder {
 public:
  TempDataFolder() {
    std::random_device seed;
    // A random number in the name keeps folders of separate test objects apart under the system
    // temp directory.
    root_ = std::filesystem::temp_directory_path() / ("versalume-search-" + std::to_string(seed()));
    std::filesystem::create_directories(root_ / "ot");
    std::filesystem::create_directories(root_ / "nt");
  }
  ~TempDataFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  // Copying is deleted because each copy's destructor would remove the same folder.
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  // Each prefix ends in a separator, ot first, like the fixture prefixes.
  std::array<std::string, 2> Prefixes() const { return {(root_ / "ot/").string(), (root_ / "nt/").string()}; }
  const std::filesystem::path& Root() const { return root_; }

  // testament "ot" or "nt"; books as (name, content) in map order.
  void WriteTestament(std::string_view testament, const std::vector<std::pair<std::string, std::string>>& books,
                      bool writeBookFiles = true) const {
    std::string map;
    for (const auto& [name, content] : books) {
      // Every book is listed in the map with the value 1, in the order given.
      map += EncodeBookRecord(name, 1);
      // With writeBookFiles false the map names books whose files do not exist.
      if (writeBookFiles) Write(std::string(testament) + "/" + name + ".txt", content);
    }
    // The map is written even when there are no books, which leaves an empty map file.
    Write(std::string(testament) + "/map.txt", map);
  }

  void Write(const std::string& relative, std::string_view bytes) const {
    // Binary mode writes CR, LF and other bytes as given, and an existing file is replaced.
    std::ofstream out(root_ / relative, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path root_;
};

}  // namespace vl::test
