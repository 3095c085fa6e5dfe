#pragma once

#include <optional>
#include <string>

namespace vl {

// What keeps a file from being written where it is, as the file system
// tells it, in a reader's words ("it is read-only").
struct WriteProblem {
  enum class Kind { kNotAFile, kReadOnly, kNoFolder, kFolderReadOnly, kDiskFull };
  Kind kind;
  std::string words;
};

// None when the file system shows nothing wrong: the cause is then the
// writer's own.
std::optional<WriteProblem> WriteProblemOf(const std::string& path);

// The words for a disk that filled while writing.
std::string DiskFullWords();

}  // namespace vl
