#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "core/search/scan_folding.h"

namespace vl {

// A UTF-8 book as a search reads it: its text, and its folding for search.
struct FoldedBook {
  std::string text;
  ScanFolding folding;
};

// The UTF-8 books of a Bible with their search foldings, kept from one
// search to the next: folding costs some twenty times reading, and a reader
// searches the same Bible again and again. Each is known by its file's path,
// size and modification time, and the accent choice; a file changed since
// is read and folded anew. Holds at most kMostBytes, about two Bibles.
class FoldedBooks {
 public:
  static constexpr std::size_t kMostBytes = 64 * 1024 * 1024;

  // The book file at path, read and folded unless kept unchanged. Throws
  // AppError as reading a data file does.
  const FoldedBook& Book(const std::string& path, FoldOptions options);

  std::size_t Bytes() const { return bytes_; }

 private:
  struct Kept {
    std::uintmax_t size = 0;
    std::int64_t modified = -1;  // -1: not known, never kept as current
    FoldedBook book;
    std::size_t Bytes() const { return book.text.size() + book.folding.Bytes(); }
  };
  std::map<std::string, Kept> kept_;  // by accent choice and path
  std::size_t bytes_ = 0;
};

}  // namespace vl
