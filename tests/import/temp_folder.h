#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace vl::import::test {

// A folder path in the temporary folder, removed with everything in it when
// the test ends. The folder itself is not created.
class TempPath {
 public:
  explicit TempPath(const std::string& stem) {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(seed()) + std::to_string(seed()));
  }
  ~TempPath() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempPath(const TempPath&) = delete;
  TempPath& operator=(const TempPath&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace vl::import::test
