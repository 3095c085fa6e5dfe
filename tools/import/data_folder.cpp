#include "import/data_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <system_error>

namespace vl::import {
namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw ImportError("cannot write " + path.string() + ": " + std::strerror(errno));
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool closed = std::fclose(f) == 0;
  if (!ok || !closed) throw ImportError("cannot write " + path.string() + ": " + std::strerror(errno));
}

void Rename(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) throw ImportError("cannot move " + from.string() + " to " + to.string() + ": " + ec.message());
}

class TemporaryFolder {
 public:
  explicit TemporaryFolder(const fs::path& besides) {
    std::string pattern = (besides.parent_path() / ("." + besides.filename().string() + ".import-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
      throw ImportError("cannot create a folder beside " + besides.string() + ": " + std::strerror(errno));
    }
    path_ = pattern;
  }
  ~TemporaryFolder() {
    if (!path_.empty()) {
      std::error_code ec;
      fs::remove_all(path_, ec);
    }
  }
  const fs::path& Path() const { return path_; }
  void Release() { path_.clear(); }

 private:
  fs::path path_;
};

}  // namespace

DataFolderWriter::DataFolderWriter(fs::path target, bool force) : force_(force) {
  std::error_code ec;
  target_ = fs::absolute(target, ec).lexically_normal();
  if (ec) throw ImportError("bad output folder " + target.string() + ": " + ec.message());
  if (target_.has_filename() == false) target_ = target_.parent_path();
  if (fs::exists(target_, ec) && !fs::is_directory(target_, ec)) {
    throw ImportError(target_.string() + " exists and is not a folder");
  }
  if (fs::exists(target_ / kCatalogue, ec) && !force_) {
    throw ImportError(target_.string() + " already holds a " + kCatalogue + " (use --force to replace it)");
  }
  if (!fs::is_directory(target_.parent_path(), ec)) {
    throw ImportError("the folder " + target_.parent_path().string() + " does not exist");
  }
}

void DataFolderWriter::Add(const std::string& relativePath, std::string bytes) {
  files_[relativePath] = std::move(bytes);
}

void DataFolderWriter::Commit() {
  TemporaryFolder temp(target_);
  std::set<std::string> topLevel;
  for (const auto& [relative, bytes] : files_) {
    const fs::path path = temp.Path() / relative;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) throw ImportError("cannot create " + path.parent_path().string() + ": " + ec.message());
    WriteFile(path, bytes);
    topLevel.insert(fs::path(relative).begin()->string());
  }
  std::error_code ec;
  if (!fs::exists(target_, ec)) {
    Rename(temp.Path(), target_);
    temp.Release();
    return;
  }
  // Into an existing folder: an old catalogue goes first, the new one last.
  const fs::path trash = temp.Path() / ".replaced";
  fs::create_directory(trash, ec);
  if (fs::exists(target_ / kCatalogue, ec)) Rename(target_ / kCatalogue, trash / kCatalogue);
  for (const std::string& entry : topLevel) {
    if (entry == kCatalogue) continue;
    if (fs::exists(fs::symlink_status(target_ / entry, ec))) Rename(target_ / entry, trash / entry);
    Rename(temp.Path() / entry, target_ / entry);
  }
  if (topLevel.count(kCatalogue)) Rename(temp.Path() / kCatalogue, target_ / kCatalogue);
}

}  // namespace vl::import
