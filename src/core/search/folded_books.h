#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/search/scan_folding.h"

namespace vl {

// The search foldings of a UTF-8 Bible's books, kept from one search to the
// next: folding costs some twenty times reading, and a reader searches the
// same Bible again and again. Each is known by its book file's path, size
// and modification time, and the accent choice; a changed file is folded
// anew. Holds at most kMostBytes, the books of about one Bible.
class FoldedBooks {
 public:
  static constexpr std::size_t kMostBytes = 64 * 1024 * 1024;

  // The folding of content, the file at path as just read.
  const ScanFolding& For(const std::string& path, std::string_view content, FoldOptions options);

  std::size_t Bytes() const { return bytes_; }

 private:
  struct Kept {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    ScanFolding folding;
  };
  std::map<std::string, Kept> kept_;  // by accent choice and path
  std::size_t bytes_ = 0;
};

}  // namespace vl
