#include "core/search/folded_books.h"

#include <filesystem>

#include "core/files/data_files.h"

namespace vl {

std::string_view FoldedBooks::For(const std::string& path, std::string_view content, FoldOptions options) {
  std::error_code ec;
  const std::filesystem::path resolved = ResolveDataPath(path);
  const std::uintmax_t size = std::filesystem::file_size(resolved, ec);
  const auto time = std::filesystem::last_write_time(resolved, ec);
  const std::int64_t modified = ec ? -1 : static_cast<std::int64_t>(time.time_since_epoch().count());
  const std::string key = std::string(options.ignoreAccents ? "a" : "-") + path;
  auto found = kept_.find(key);
  // Kept only when the file is the one just read, unchanged since.
  if (found != kept_.end() && !ec && found->second.size == size && found->second.modified == modified &&
      size == content.size()) {
    return found->second.folded;
  }
  if (found != kept_.end()) {
    bytes_ -= found->second.folded.size();
    kept_.erase(found);
  }
  std::string folded;
  FoldForSearchInto(content, options, folded);
  if (bytes_ + folded.size() > kMostBytes) {
    kept_.clear();
    bytes_ = 0;
  }
  bytes_ += folded.size();
  Kept& kept = kept_[key];
  kept = Kept{ec ? 0 : size, ec ? -1 : modified, std::move(folded)};
  return kept.folded;
}

}  // namespace vl
