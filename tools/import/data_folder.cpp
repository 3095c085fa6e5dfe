#include "import/data_folder.h"

#include "core/files/data_files.h"
#include "core/text/lines.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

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

// The top-level entries that an import writes, in the catalogue's order.
const std::vector<std::string>& ImportEntries() {
  static const std::vector<std::string> entries{kCatalogue,  "ot",        "nt",         "dictionary.txt",
                                                "names.txt", "units.rtf", kImportMarker};
  return entries;
}

// The top-level entries of files: those an import writes in their order,
// then any other.
std::vector<std::string> TopLevelOf(const std::map<std::string, std::string>& files) {
  std::set<std::string> entries;
  for (const auto& [relative, bytes] : files) entries.insert(fs::path(relative).begin()->string());
  std::vector<std::string> ordered;
  for (const std::string& entry : ImportEntries()) {
    if (entries.erase(entry)) ordered.push_back(entry);
  }
  ordered.insert(ordered.end(), entries.begin(), entries.end());
  return ordered;
}

// The files an earlier import listed in its marker; none without one.
// A marker line names a file below the folder only as a relative path of
// plain parts: an absolute path, an empty, "." or ".." part, or a control
// character (a NUL ends the name the system sees) names none.
bool NamesAFileBelow(const std::string& line) {
  const fs::path path(line);
  if (line.empty() || HasControlCharacter(line) || path.has_root_name() || path.has_root_directory()) return false;
  for (const fs::path& part : path) {
    if (part.empty() || part == "." || part == "..") return false;
  }
  return true;
}

std::set<std::string> EarlierImport(const fs::path& target) {
  std::set<std::string> files;
  std::error_code ec;
  // Only a plain file can be a marker: a pipe would keep the import waiting.
  if (!fs::is_regular_file(fs::symlink_status(target / kImportMarker, ec))) return files;
  std::ifstream marker(target / kImportMarker, std::ios::binary);
  std::ostringstream read;
  read << marker.rdbuf();
  const std::string content = read.str();
  // An editor may have saved it with CR LF ends.
  for (const std::string_view line : SplitLines(content, LineEnds::kAnyBreak)) {
    if (!line.empty() && line[0] != '#' && NamesAFileBelow(std::string(line))) files.insert(std::string(line));
  }
  return files;
}

// True when entry and everything below it are files of the earlier import.
bool WrittenByEarlierImport(const fs::path& target, const std::string& entry, const std::set<std::string>& earlier) {
  if (entry == kImportMarker) return true;
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(target / entry, ec);
  if (fs::is_regular_file(status)) return earlier.count(entry) > 0;
  if (!fs::is_directory(status)) return false;
  for (fs::recursive_directory_iterator it(target / entry, ec), end; it != end; it.increment(ec)) {
    if (ec) return false;
    const fs::file_status inner = it->symlink_status(ec);
    if (fs::is_directory(inner)) continue;
    const std::string relative = it->path().lexically_relative(target).generic_string();
    if (!fs::is_regular_file(inner) || earlier.count(relative) == 0) return false;
  }
  return !ec;
}

// The target's entries of the given names that may not be replaced.
std::vector<std::string> EntriesInTheWay(const fs::path& target, const std::vector<std::string>& entries, bool force) {
  std::vector<std::string> inTheWay;
  std::error_code ec;
  if (!fs::is_directory(target, ec)) return inTheWay;
  const std::set<std::string> earlier = force ? EarlierImport(target) : std::set<std::string>{};
  for (const std::string& entry : entries) {
    if (!fs::exists(fs::symlink_status(target / entry, ec))) continue;
    if (!force || !WrittenByEarlierImport(target, entry, earlier)) inTheWay.push_back(entry);
  }
  return inTheWay;
}

void RefuseEntriesInTheWay(const fs::path& target, const std::vector<std::string>& entries, bool force) {
  const std::vector<std::string> inTheWay = EntriesInTheWay(target, entries, force);
  if (inTheWay.empty()) return;
  std::string names;
  for (const std::string& entry : inTheWay) names += (names.empty() ? "" : ", ") + entry;
  if (force) {
    throw ImportError(target.string() + " holds " + names +
                      ", which no earlier import wrote; nothing was replaced (move them away, or choose another folder)");
  }
  throw ImportError(target.string() + " already holds " + names +
                    "; nothing was replaced (choose an empty folder, or use --force to replace an earlier import)");
}

std::string MarkerText(const std::map<std::string, std::string>& files) {
  std::string text = "# Written by versalume-import; --force replaces these files and no others.\n";
  for (const auto& [relative, bytes] : files) text += relative + "\n";
  return text;
}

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
  // A fresh account has no library yet: it is made as mkdir -p makes it,
  // before the import runs.
  if (!fs::is_directory(target_.parent_path(), ec)) {
    fs::create_directories(target_.parent_path(), ec);
    if (ec || !fs::is_directory(target_.parent_path())) {
      throw ImportError("cannot create the folder " + target_.parent_path().string() + ": " +
                        (ec ? ec.message() : "something else is in its place"));
    }
  }
  RefuseEntriesInTheWay(target_, ImportEntries(), force_);
}

void DataFolderWriter::Add(const std::string& relativePath, std::string bytes) {
  files_[relativePath] = std::move(bytes);
}

void DataFolderWriter::Commit() {
  files_[kImportMarker] = MarkerText(files_);
  // The target may have changed while the import ran.
  RefuseEntriesInTheWay(target_, TopLevelOf(files_), force_);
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
  // An earlier import's file that this one does not write would tell the
  // reader of the old data (a format file of a UTF-8 Bible beside a
  // Windows-1252 one): it goes too.
  if (force_) {
    const std::set<std::string> earlier = EarlierImport(target_);
    std::set<std::string> stale;
    for (const std::string& file : earlier) stale.insert(fs::path(file).begin()->string());
    for (const std::string& entry : stale) {
      if (topLevel.count(entry) || entry == kCatalogue || !WrittenByEarlierImport(target_, entry, earlier)) continue;
      if (fs::exists(fs::symlink_status(target_ / entry, ec))) Rename(target_ / entry, trash / entry);
    }
  }
  // The marker goes in just before the catalogue.
  for (const std::string& entry : topLevel) {
    if (entry == kCatalogue || entry == kImportMarker) continue;
    if (fs::exists(fs::symlink_status(target_ / entry, ec))) Rename(target_ / entry, trash / entry);
    Rename(temp.Path() / entry, target_ / entry);
  }
  for (const char* last : {kImportMarker, kCatalogue}) {
    if (!topLevel.count(last)) continue;
    if (fs::exists(fs::symlink_status(target_ / last, ec))) Rename(target_ / last, trash / last);
    Rename(temp.Path() / last, target_ / last);
  }
}

}  // namespace vl::import
