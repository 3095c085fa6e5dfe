#include "core/files/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "core/text/app_error.h"

namespace vl {
namespace {

// Writes all of bytes to fd and syncs it; false with errno set otherwise.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return ::fsync(fd) == 0;
}

// A file replaced keeps its permissions; a new one gets a document's.
mode_t ModeFor(const std::filesystem::path& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  return 0644;
}

}  // namespace

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
  // A name of the program's own, made unique, so that no file of the
  // user's beside the target is ever written over or removed.
  std::string copy = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(copy.data(), O_CLOEXEC);
  bool written = fd >= 0 && ::fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes);
  int error = errno;
  if (fd >= 0 && ::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && std::rename(copy.c_str(), path.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    if (fd >= 0) ::unlink(copy.c_str());
    throw AppError(error == EACCES || error == EPERM ? err::PermissionDenied : err::PathFileAccessError,
                   path.string() + " could not be written: " + std::strerror(error), path.string());
  }
  SyncFolder(path.parent_path());
}

}  // namespace vl
