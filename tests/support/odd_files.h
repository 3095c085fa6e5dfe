#pragma once

#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// What may stand where a data file a folder may lack should be, and what
// the reader says of each: a pipe with no writer would stop a reader that
// waited on it, and /dev/zero never ends.
namespace vl::test {

enum class OddFile { Folder, Pipe, LinkToDevZero, LinkToPipe, LinkToNowhere, WithoutPermission };

struct OddFileCase {
  const char* name;
  OddFile kind;
  int number;       // the error's number
  const char* why;  // how the message ends, before its full stop
};

inline void PrintTo(const OddFileCase& c, std::ostream* out) { *out << c.name; }

inline const std::vector<OddFileCase>& OddFileCases() {
  static const std::vector<OddFileCase> cases{
      {"Folder", OddFile::Folder, 75, "it is a folder, not a file"},
      {"Pipe", OddFile::Pipe, 75, "it is not a regular file (a device or a pipe)"},
      {"LinkToDevZero", OddFile::LinkToDevZero, 75, "it is not a regular file (a device or a pipe)"},
      {"LinkToPipe", OddFile::LinkToPipe, 75, "it is not a regular file (a device or a pipe)"},
      {"LinkToNowhere", OddFile::LinkToNowhere, 75, "it is a link to a file that is not there"},
      {"WithoutPermission", OddFile::WithoutPermission, 70, "permission denied"},
  };
  return cases;
}

// Root reads any file, so a file without permission shows nothing then.
inline bool CanShow(OddFile kind) { return kind != OddFile::WithoutPermission || ::geteuid() != 0; }

// Puts it at path, in place of whatever was there.
inline void MakeOddFile(OddFile kind, const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  fs::remove_all(path);
  fs::create_directories(path.parent_path());
  const fs::path pipe = path.parent_path() / (path.filename().string() + ".pipe");
  switch (kind) {
    case OddFile::Folder:
      fs::create_directories(path / "inside");
      break;
    case OddFile::Pipe:
      if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("no pipe at " + path.string());
      break;
    case OddFile::LinkToDevZero:
      fs::create_symlink("/dev/zero", path);
      break;
    case OddFile::LinkToPipe:
      if (::mkfifo(pipe.c_str(), 0600) != 0) throw std::runtime_error("no pipe at " + pipe.string());
      fs::create_symlink(pipe, path);
      break;
    case OddFile::LinkToNowhere:
      fs::create_symlink(path.parent_path() / "gone.txt", path);
      break;
    case OddFile::WithoutPermission:
      std::ofstream(path) << "unread\r\n";
      fs::permissions(path, fs::perms::none);
      break;
  }
}

}  // namespace vl::test
