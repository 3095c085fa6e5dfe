#include "core/session/session_record.h"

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
  if (bytes.size() < kSessionRecordSize) return r;
  for (std::size_t i = 0; i < r.reserved.size(); ++i) r.reserved[i] = static_cast<std::uint8_t>(bytes[i]);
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
  if (errnoValue == EACCES || errnoValue == EPERM || errnoValue == EROFS) number = err::PermissionDenied;
  if (errnoValue == ENOENT || errnoValue == ENOTDIR) number = err::PathNotFound;
  throw AppError::AboutFile(number, ShownPath(target));
}

// The old file's bytes past record 1, copied in pieces so that a large file
// never sits in memory whole.
bool CopyBytesPastRecord(const fs::path& from, std::FILE* to) {
  const DataFile old(from, "rb");
  if (!old) return true;  // no old file: nothing to keep
  if (std::fseek(old.Handle(), static_cast<long>(kSessionRecordSize), SEEK_SET) != 0) return false;
  std::vector<char> chunk(64 * 1024);
  for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), old.Handle())) > 0;) {
    if (std::fwrite(chunk.data(), 1, got, to) != got) return false;
  }
  return !std::ferror(old.Handle());
}

}  // namespace

void WriteSessionFile(std::string_view path, const SessionRecord& record) {
  if (path.empty() || HasControlCharacter(path)) throw AppError(err::BadFileNameOrNumber);
  const fs::path target = ResolveDataPath(path);
  std::error_code ec;
  if (fs::is_directory(target, ec)) throw AppError::AboutFile(err::PathFileAccessError, ShownPath(target));
  if (fs::exists(target, ec) && ::access(target.c_str(), W_OK) != 0) ThrowWriteError(target, errno);

  fs::path copy = target;
  copy += ".new";
  bool written = false;
  {
    const DataFile out(copy, "wb");
    if (!out) ThrowWriteError(target, errno);
    const std::string bytes = EncodeSession(record);
    written = std::fwrite(bytes.data(), 1, bytes.size(), out.Handle()) == bytes.size() &&
              CopyBytesPastRecord(target, out.Handle()) && std::fflush(out.Handle()) == 0 &&
              ::fsync(::fileno(out.Handle())) == 0;
  }
  if (!written || std::rename(copy.c_str(), target.c_str()) != 0) {
    const int error = errno;
    fs::remove(copy, ec);
    ThrowWriteError(target, written ? error : EIO);
  }
  SyncFolder(target.parent_path());
}

}  // namespace vl
