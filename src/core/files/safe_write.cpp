#include "core/files/safe_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "core/text/app_error.h"

namespace vl {

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path copy = path;
  copy += ".new";
  std::FILE* out = std::fopen(copy.c_str(), "wb");
  bool written = out != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
                 std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
  int error = errno;
  if (out && std::fclose(out) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && std::rename(copy.c_str(), path.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    std::error_code ec;
    std::filesystem::remove(copy, ec);
    throw AppError(error == EACCES || error == EPERM ? err::PermissionDenied : err::PathFileAccessError,
                   path.string() + " could not be written: " + std::strerror(error), path.string());
  }
  SyncFolder(path.parent_path());
}

}  // namespace vl
