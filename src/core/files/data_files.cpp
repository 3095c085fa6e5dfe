#include "core/files/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "core/text/app_error.h"
#include "core/text/code_page.h"
#include "core/text/text_folding.h"
#include "core/text/utf8.h"

namespace fs = std::filesystem;

namespace vl {

bool HasControlCharacter(std::string_view name) {
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 0x20) return true;
  }
  return false;
}

namespace {

// Names the code page can write fold by it, as they always have; any other
// name folds by Unicode, so that two Greek names never meet as '?'s.
std::string FoldCase(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const utf8::Step step = utf8::Decode(utf8, at);
    if (!cp1252::Represents(step.ch) || step.ch == 0xFFFD) return FoldCaseUtf8(utf8);
    at += step.length;
  }
  return cp1252::Upper(cp1252::FromUtf8(utf8));
}

// Names compared without regard to letter case; plain ASCII names, the
// usual case, are compared in place.
bool SameNameIgnoringCase(std::string_view a, const std::string& foldedB) {
  if (a.size() == foldedB.size()) {
    bool ascii = true;
    for (std::size_t i = 0; i < a.size() && ascii; ++i) {
      ascii = static_cast<unsigned char>(a[i]) < 0x80;
      if (ascii && cp1252::ToUpper(a[i]) != foldedB[i]) return false;
    }
    if (ascii) return true;
  }
  return FoldCase(a) == foldedB;
}

fs::path MatchComponent(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  fs::path exact = folder / name;
  if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  const std::string wanted = FoldCase(name);
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string& entry = it->path().native();
    const std::string_view candidate = std::string_view(entry).substr(entry.rfind('/') + 1);
    if (SameNameIgnoringCase(candidate, wanted)) return folder / candidate;
  }
  return exact;
}

bool IsPermissionError(int errnoValue) { return errnoValue == EACCES || errnoValue == EPERM || errnoValue == EROFS; }

int OpenErrorNumber(const fs::path& resolved, int errnoValue) {
  std::error_code ec;
  if (fs::is_directory(resolved, ec)) return err::PathFileAccessError;
  if (IsPermissionError(errnoValue)) return err::PermissionDenied;
  const fs::path parent = resolved.parent_path();
  if (!parent.empty() && !fs::is_directory(parent, ec)) return err::PathNotFound;
  if (errnoValue == ENOENT) return err::FileNotFound;
  return err::PathFileAccessError;
}

[[noreturn]] void ThrowOpenError(const fs::path& resolved, int errnoValue) {
  throw AppError::AboutFile(OpenErrorNumber(resolved, errnoValue), ShownPath(resolved));
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The path on disk of a file to open; errors for a name that can name no
// file, and for a folder.
fs::path CheckedPath(std::string_view path) {
  if (path.empty()) throw AppError(err::BadFileNameOrNumber);
  if (HasControlCharacter(path)) throw AppError::AboutFile(err::BadFileNameOrNumber, std::string(path));
  fs::path resolved = ResolveDataPath(path);
  std::error_code ec;
  if (fs::is_directory(resolved, ec)) throw AppError::AboutFile(err::PathFileAccessError, ShownPath(resolved));
  // The resolving passes over a closing separator; the name still names a
  // folder, not the file before it.
  if (IsSeparator(path.back())) throw AppError::AboutFile(err::BadFileNameOrNumber, std::string(path));
  return resolved;
}

// A pipe, device or socket in a data file's place is refused, not waited on:
// opening without blocking keeps a pipe with no writer from stopping the
// program, and a device such as /dev/zero never ends.
constexpr int kNotRegular = -1;

int OpenFlags(const char* mode) {
  if (std::strcmp(mode, "rb") == 0) return O_RDONLY;
  if (std::strcmp(mode, "r+b") == 0) return O_RDWR;
  return O_RDWR | O_CREAT | O_TRUNC;  // "w+b" and "wb"
}

// fopen for regular files only; null with errno set, or kNotRegular in
// *failure for any other kind of file.
std::FILE* OpenRegular(const fs::path& resolved, const char* mode, int* failure) {
  *failure = 0;
  const int fd = ::open(resolved.c_str(), OpenFlags(mode) | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    *failure = errno;
    return nullptr;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    *failure = kNotRegular;
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, mode[0] == 'w' ? "w+b" : mode);
  if (!f) {
    *failure = errno;
    ::close(fd);
  }
  return f;
}

DataFile Open(const fs::path& resolved, const char* mode) {
  int failure = 0;
  std::FILE* f = OpenRegular(resolved, mode, &failure);
  if (!f) {
    if (failure == kNotRegular) throw AppError::NotAPlainFile(ShownPath(resolved));
    ThrowOpenError(resolved, failure);
  }
  return DataFile(f, resolved.string());
}

// Opens with mode ("rb" or "r+b"), creating the file when it is missing.
// Reading asks for no write access, so a read-only data folder still works.
DataFile OpenRecordAccess(std::string_view path, const char* mode) {
  const fs::path resolved = CheckedPath(path);
  int failure = 0;
  if (std::FILE* f = OpenRegular(resolved, mode, &failure)) return DataFile(f, resolved.string());
  if (failure == kNotRegular) throw AppError::NotAPlainFile(ShownPath(resolved));
  if (failure != ENOENT) ThrowOpenError(resolved, failure);
  return Open(resolved, "w+b");
}

// Reads the rest of the file into buffer, which grows as needed but never
// shrinks, so a caller reading many files reuses one allocation.
std::string_view ReadAllInto(const DataFile& file, std::string& buffer) {
  std::FILE* f = file.Handle();
  std::size_t expected = 0;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    expected = static_cast<std::size_t>(std::max(0L, std::ftell(f)));
    std::rewind(f);
  }
  std::size_t size = 0;
  for (std::size_t got = 1; got > 0; size += got) {
    // One byte more than the file's length lets the first read reach the end.
    if (buffer.size() < size + 1) buffer.resize(std::max({buffer.size() * 2, expected + 1, std::size_t{4096}}));
    got = std::fread(buffer.data() + size, 1, buffer.size() - size, f);
  }
  if (std::ferror(f)) file.ThrowAccessError();
  return std::string_view(buffer.data(), size);
}

std::string ReadAll(const DataFile& file) {
  std::string content;
  content.resize(ReadAllInto(file, content).size());
  return content;
}

// Why a file that is there did not open, as a reader would say it.
std::string WhyNotOpened(const fs::path& resolved, int failure) {
  std::error_code ec;
  if (fs::is_directory(resolved, ec)) return "it is a folder, not a file";
  if (failure == kNotRegular) return "it is not a regular file (a device or a pipe)";
  if (IsPermissionError(failure)) return "permission denied";
  if (failure == ENOENT) return "it is a link to a file that is not there";
  if (failure == ELOOP) return "it is a link that leads round in a circle";
  return "the system would not open it (" + std::generic_category().message(failure) + ")";
}

}  // namespace

std::string ShownPath(const fs::path& path) {
  std::error_code ec;
  const fs::path whole = fs::absolute(path, ec);
  return (ec ? path : whole).string();
}

fs::path ResolveDataPath(std::string_view path) {
  // Most paths exist as written; one look settles those.
  std::string asWritten(path);
  std::replace(asWritten.begin(), asWritten.end(), '\\', '/');
  std::error_code ec;
  if (fs::exists(fs::symlink_status(asWritten, ec))) return fs::path(std::move(asWritten));
  // Usually only the file name differs in letter case.
  const std::size_t lastSeparator = asWritten.rfind('/');
  if (lastSeparator != std::string::npos && lastSeparator > 0 &&
      fs::is_directory(std::string_view(asWritten).substr(0, lastSeparator), ec)) {
    return MatchComponent(asWritten.substr(0, lastSeparator), asWritten.substr(lastSeparator + 1));
  }

  fs::path current;
  std::size_t i = 0;
  if (!path.empty() && (path[0] == '\\' || path[0] == '/')) current = "/";
  while (i <= path.size()) {
    std::size_t end = path.find_first_of("\\/", i);
    if (end == std::string_view::npos) end = path.size();
    const std::string part(path.substr(i, end - i));
    if (part.empty() || part == ".") {
      // nothing to add
    } else if (part == "..") {
      current /= "..";
    } else {
      current = MatchComponent(current, part);
    }
    i = end + 1;
  }
  return current;
}

void DataFile::ThrowAccessError() const { throw AppError::AboutFile(err::PathFileAccessError, ShownPath(path_)); }

DataFile OpenDataFileForReading(std::string_view path) { return Open(CheckedPath(path), "rb"); }

std::string_view ReadDataFileInto(std::string_view path, std::string& buffer) {
  return ReadAllInto(OpenDataFileForReading(path), buffer);
}

std::string ReadDataFile(std::string_view path) { return ReadAll(OpenDataFileForReading(path)); }

std::optional<std::string> ReadDataFileIfPresent(std::string_view path, std::string_view kind) {
  const fs::path resolved = ResolveDataPath(path);
  std::error_code ec;
  // Only nothing at all is "no file": a link to nowhere is something there.
  if (fs::symlink_status(resolved, ec).type() == fs::file_type::not_found) return std::nullopt;
  const std::string shown = ShownPath(resolved);
  auto unreadable = [&](int number, const std::string& why) {
    return AppError(number, std::string(kind) + " " + shown + " cannot be read: " + why + ".");
  };
  int failure = 0;
  const DataFile file(OpenRegular(resolved, "rb", &failure), resolved.string());
  if (!file) {
    throw unreadable(IsPermissionError(failure) ? err::PermissionDenied : err::PathFileAccessError,
                     WhyNotOpened(resolved, failure));
  }
  try {
    return ReadAll(file);
  } catch (const AppError&) {
    throw unreadable(err::PathFileAccessError, "the system could not read it");
  }
}

std::string ReadRecordFile(std::string_view path) { return ReadAll(OpenRecordAccess(path, "rb")); }

std::string ReadRecordFilePrefix(std::string_view path, std::size_t count) {
  const DataFile file = OpenRecordAccess(path, "rb");
  std::string bytes(count, '\0');
  bytes.resize(std::fread(bytes.data(), 1, count, file.Handle()));
  if (std::ferror(file.Handle())) file.ThrowAccessError();
  return bytes;
}

void WriteRecordFile(std::string_view path, std::size_t offset, std::string_view bytes) {
  const DataFile file = OpenRecordAccess(path, "r+b");
  std::FILE* f = file.Handle();
  if (std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0 ||
      std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0) {
    file.ThrowAccessError();
  }
}

}  // namespace vl
