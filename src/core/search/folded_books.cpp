#include "core/search/folded_books.h"

#include <filesystem>

#include "core/files/data_files.h"

namespace vl {

const ScanFolding& FoldedBooks::For(const std::string& path, std::string_view content, FoldOptions options) {
  std::error_code ec;
  // One look at the file gives both its size and its time.
  const std::filesystem::directory_entry entry(ResolveDataPath(path), ec);
  const std::uintmax_t size = ec ? 0 : entry.file_size(ec);
  const auto time = ec ? std::filesystem::file_time_type() : entry.last_write_time(ec);
  const std::int64_t modified = ec ? -1 : static_cast<std::int64_t>(time.time_since_epoch().count());
  const std::string key = std::string(options.ignoreAccents ? "a" : "-") + path;
  auto found = kept_.find(key);
  // Kept only when the file is the one just read, unchanged since.
  if (found != kept_.end() && !ec && found->second.size == size && found->second.modified == modified &&
      size == content.size()) {
    return found->second.folding;
  }
  if (found != kept_.end()) {
    bytes_ -= found->second.folding.Bytes();
    kept_.erase(found);
  }
  ScanFolding folding;
  FoldForScan(content, options, folding);
  if (bytes_ + folding.Bytes() > kMostBytes) {
    kept_.clear();
    bytes_ = 0;
  }
  bytes_ += folding.Bytes();
  Kept& kept = kept_[key];
  kept = Kept{ec ? 0 : size, ec ? -1 : modified, std::move(folding)};
  return kept.folding;
}

}  // namespace vl
