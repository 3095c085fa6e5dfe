#include "core/search/folded_books.h"

#include <filesystem>

#include "core/files/data_files.h"

namespace vl {

const FoldedBook& FoldedBooks::Book(const std::string& path, FoldOptions options) {
  std::error_code ec;
  // One look at the file gives both its size and its time.
  const std::filesystem::directory_entry entry(ResolveDataPath(path), ec);
  const std::uintmax_t size = ec ? 0 : entry.file_size(ec);
  const auto time = ec ? std::filesystem::file_time_type() : entry.last_write_time(ec);
  const std::int64_t modified = ec ? -1 : static_cast<std::int64_t>(time.time_since_epoch().count());
  const std::string key = std::string(options.ignoreAccents ? "a" : "-") + path;
  auto found = kept_.find(key);
  if (found != kept_.end() && modified != -1 && found->second.size == size && found->second.modified == modified) {
    return found->second.book;
  }
  if (found != kept_.end()) {
    bytes_ -= found->second.Bytes();
    kept_.erase(found);
  }
  Kept kept;
  kept.book.text = ReadDataFile(path);
  FoldForScan(kept.book.text, options, kept.book.folding);
  // Kept as current only when what was read is the file just looked at.
  kept.size = size;
  kept.modified = kept.book.text.size() == size ? modified : -1;
  if (bytes_ + kept.Bytes() > kMostBytes) {
    kept_.clear();
    bytes_ = 0;
  }
  bytes_ += kept.Bytes();
  return (kept_[key] = std::move(kept)).book;
}

}  // namespace vl
