/*
 * Encodes, reads and writes the fixed 15-byte record at the start of the session file.
 * EncodeSession and DecodeSession lay out the reserved bytes, the save flag and the position
 * little-endian, in the struct's order, and ReadSessionFile reads only that prefix.
 * WriteSessionFile replaces the record while keeping the bytes after it. A small file is rewritten
 * through a sibling ".new" file that is then renamed over the old one; a large file is patched in
 * place.
 */
#include "core/session/session_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/files/data_files.h"
#include "core/files/safe_write.h"
#include "core/text/app_error.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

template <typename T>
void Put(std::string& out, T value) {
  // Going through the unsigned type makes the right shift fill with zeros and writes negative
  // values as two's-complement bytes: -2 as int16 gives FE FF.
  auto u = static_cast<std::make_unsigned_t<T>>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out += static_cast<char>(u & 0xFF);
    u = static_cast<decltype(u)>(u >> 8);
  }
}

template <typename T>
T Get(std::string_view bytes, std::size_t offset) {
  std::make_unsigned_t<T> u = 0;
  for (std::size_t i = sizeof(T); i-- > 0;) {
    // Bytes are read from the highest offset down, so the last byte ends up most significant: 01
    // 02 as int16 gives 0x0201, which is 513.
    u = static_cast<decltype(u)>((u << 8) | static_cast<unsigned char>(bytes[offset + i]));
  }
  return static_cast<T>(u);
}

}  // namespace

std::string EncodeSession(const SessionRecord& r) {
  std::string out;
  out.reserve(kSessionRecordSize);
  for (auto b : r.reserved) out += static_cast<char>(b);
  Put(out, r.savePosition);
  Put(out, r.position.testament);
  Put(out, r.position.book);
  Put(out, r.position.chapter);
  Put(out, r.position.caret);
  return out;
}

SessionRecord DecodeSession(std::string_view bytes) {
  SessionRecord r;
  // A short input is not partly decoded; every field keeps its default.
  if (bytes.size() < kSessionRecordSize) return r;
  for (std::size_t i = 0; i < r.reserved.size(); ++i) r.reserved[i] = static_cast<std::uint8_t>(bytes[i]);
  // The offsets follow the encoder: 4 reserved bytes, the flag at 4, three 2-byte fields at 5, 7
  // and 9, and the 4-byte caret at 11, ending at 15.
  r.savePosition = Get<std::uint8_t>(bytes, 4);
  r.position.testament = Get<std::int16_t>(bytes, 5);
  r.position.book = Get<std::int16_t>(bytes, 7);
  r.position.chapter = Get<std::int16_t>(bytes, 9);
  r.position.caret = Get<std::int32_t>(bytes, 11);
  return r;
}

SessionRecord ReadSessionFile(std::string_view path) {
  return DecodeSession(ReadRecordFilePrefix(path, kSessionRecordSize));
}

namespace {

[[noreturn]] void ThrowWriteError(const fs::path& target, int errnoValue) {
  int number = err::PathFileAccessError;
  // Access, missing-path and full-disk errors each map to their own number; anything else is a
  // general path error.
  if (errnoValue == EACCES || errnoValue == EPERM || errnoValue == EROFS) number = err::PermissionDenied;
  if (errnoValue == ENOENT || errnoValue == ENOTDIR) number = err::PathNotFound;
  if (errnoValue == ENOSPC || errnoValue == EDQUOT) number = err::DiskFull;
  throw AppError::AboutFile(number, ShownPath(target));
}

// The old file's bytes past record 1, at most kSessionTailCopied of them
// (the caller has looked at the file's size).
bool CopyBytesPastRecord(const fs::path& from, std::FILE* to) {
  const DataFile old(from, "rb");
  // An old file that cannot be opened is treated as having no tail.
  if (!old) return true;  // no old file: nothing to keep
  // Reading starts just past record 1; a file shorter than that yields zero bytes.
  if (std::fseek(old.Handle(), static_cast<long>(kSessionRecordSize), SEEK_SET) != 0) return false;
  std::vector<char> tail(kSessionTailCopied);
  const std::size_t got = std::fread(tail.data(), 1, tail.size(), old.Handle());
  return !std::ferror(old.Handle()) && std::fwrite(tail.data(), 1, got, to) == got;
}

}  // namespace

void WriteSessionFile(std::string_view path, const SessionRecord& record) {
  if (path.empty() || HasControlCharacter(path)) throw AppError(err::BadFileNameOrNumber);
  const fs::path target = ResolveDataPath(path);
  std::error_code ec;
  if (fs::is_directory(target, ec)) throw AppError::AboutFile(err::PathFileAccessError, ShownPath(target));
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  // A pipe or device is refused before anything is opened, so it is never read or written.
  if (exists && !S_ISREG(old.st_mode)) throw AppError::NotAPlainFile(ShownPath(target));
  // Write rights are checked first so that a read-only file fails with its own error, since the
  // rename below needs only the folder's rights and would replace the file.
  if (exists && ::access(target.c_str(), W_OK) != 0) ThrowWriteError(target, errno);
  // Beyond 15 + 65536 bytes the record is overwritten in place; the copy keeps at most that many
  // tail bytes, so the rename path could not keep a longer tail.
  if (exists && static_cast<std::uintmax_t>(old.st_size) > kSessionRecordSize + kSessionTailCopied) {
    WriteRecordFile(target.string(), 0, EncodeSession(record));
    return;
  }

  fs::path copy = target;
  copy += ".new";
  bool written = false;
  int error = 0;
  {
    // Removing first lets "wbx", which refuses an existing file, create the copy fresh.
    fs::remove(copy, ec);  // a leftover of ours, of whatever kind
    const DataFile out(copy, "wbx");
    if (!out) ThrowWriteError(target, errno);
    const std::string bytes = EncodeSession(record);
    // errno is cleared so that a failure which leaves it unset is reported as EIO, not as some
    // older error.
    errno = 0;
    // The order is new record, old tail, flush, then fsync, so the data is on disk before the
    // rename makes it visible.
    written = std::fwrite(bytes.data(), 1, bytes.size(), out.Handle()) == bytes.size() &&
              CopyBytesPastRecord(target, out.Handle()) && std::fflush(out.Handle()) == 0 &&
              ::fsync(::fileno(out.Handle())) == 0;
    if (!written) error = errno != 0 ? errno : EIO;
  }
  // The scope above has already closed the ".new" file before it is renamed over the target.
  if (written && std::rename(copy.c_str(), target.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    // On any failure the ".new" file is removed and the old file stays as it was.
    fs::remove(copy, ec);
    ThrowWriteError(target, error);
  }
  // Syncing the folder makes the rename itself persist through a crash.
  SyncFolder(target.parent_path());
}

}  // namespace vl
