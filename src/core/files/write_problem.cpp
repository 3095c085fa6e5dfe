#include "core/files/write_problem.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>

namespace vl {
namespace {

namespace fs = std::filesystem;

// Less than this left is a full disk for a writer of whole files.
constexpr unsigned long long kFullBelowBytes = 64 * 1024;

bool DiskFull(const std::string& folder) {
  struct statvfs disk {};
  if (statvfs(folder.c_str(), &disk) != 0) return false;
  return static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < kFullBelowBytes;
}

}  // namespace

std::string DiskFullWords() { return "the disk is full"; }

std::optional<WriteProblem> WriteProblemOf(const std::string& path) {
  using Kind = WriteProblem::Kind;
  struct stat file {};
  // stat, not lstat: a link is judged by what it leads to.
  if (stat(path.c_str(), &file) == 0) {
    if (S_ISDIR(file.st_mode)) return WriteProblem{Kind::kNotAFile, "it is a folder, not a file"};
    if (!S_ISREG(file.st_mode)) return WriteProblem{Kind::kNotAFile, "it is a device or a pipe, not a file"};
    // The mode, not access(): the administrator may write anything, yet a
    // file marked read-only is the reader's choice.
    if ((file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0) {
      return WriteProblem{Kind::kReadOnly, "it is read-only"};
    }
  }
  std::string folder = fs::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  struct stat parent {};
  if (stat(folder.c_str(), &parent) != 0 || !S_ISDIR(parent.st_mode)) {
    return WriteProblem{Kind::kNoFolder, "its folder " + folder + " does not exist"};
  }
  if (access(folder.c_str(), W_OK) != 0) return WriteProblem{Kind::kFolderReadOnly, "its folder cannot be written"};
  if (DiskFull(folder)) return WriteProblem{Kind::kDiskFull, DiskFullWords()};
  return std::nullopt;
}

}  // namespace vl
