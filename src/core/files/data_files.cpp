#include "core/files/data_files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <memory>
#include <system_error>

#include "core/text/app_error.h"
#include "core/text/code_page.h"

namespace fs = std::filesystem;

namespace vl {

bool HasControlCharacter(std::string_view name) {
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 0x20) return true;
  }
  return false;
}

namespace {

std::string FoldCase(std::string_view utf8) { return cp1252::Upper(cp1252::FromUtf8(utf8)); }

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

[[noreturn]] void ThrowOpenError(const fs::path& resolved, int errnoValue) {
  std::error_code ec;
  if (fs::is_directory(resolved, ec)) throw AppError(err::PathFileAccessError);
  if (errnoValue == EACCES || errnoValue == EPERM || errnoValue == EROFS) throw AppError(err::PermissionDenied);
  const fs::path parent = resolved.parent_path();
  if (!parent.empty() && !fs::is_directory(parent, ec)) throw AppError(err::PathNotFound);
  if (errnoValue == ENOENT) throw AppError(err::FileNotFound);
  throw AppError(err::PathFileAccessError);
}

fs::path CheckedPath(std::string_view path) {
  if (path.empty() || HasControlCharacter(path)) throw AppError(err::BadFileNameOrNumber);
  return ResolveDataPath(path);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Opens with mode ("rb" or "r+b"), creating the file when it is missing.
// Reading asks for no write access, so a read-only data folder still works.
FileHandle OpenRecordAccess(std::string_view path, const char* mode) {
  const fs::path resolved = CheckedPath(path);
  std::error_code ec;
  if (fs::is_directory(resolved, ec)) throw AppError(err::PathFileAccessError);
  std::FILE* f = std::fopen(resolved.c_str(), mode);
  if (!f && errno == ENOENT) f = std::fopen(resolved.c_str(), "w+b");
  if (!f) ThrowOpenError(resolved, errno);
  return FileHandle(f);
}

// Reads the rest of f into buffer, which grows as needed but never shrinks,
// so a caller reading many files reuses one allocation.
std::string_view ReadAllInto(std::FILE* f, std::string& buffer) {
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
  if (std::ferror(f)) throw AppError(err::PathFileAccessError);
  return std::string_view(buffer.data(), size);
}

std::string ReadAll(std::FILE* f) {
  std::string content;
  content.resize(ReadAllInto(f, content).size());
  return content;
}

}  // namespace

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

std::FILE* OpenDataFileForReading(std::string_view path) {
  const fs::path resolved = CheckedPath(path);
  std::error_code ec;
  if (fs::is_directory(resolved, ec)) throw AppError(err::PathFileAccessError);
  std::FILE* f = std::fopen(resolved.c_str(), "rb");
  if (!f) ThrowOpenError(resolved, errno);
  return f;
}

std::string_view ReadDataFileInto(std::string_view path, std::string& buffer) {
  const FileHandle f(OpenDataFileForReading(path));
  return ReadAllInto(f.get(), buffer);
}

std::string ReadDataFile(std::string_view path) {
  const FileHandle f(OpenDataFileForReading(path));
  return ReadAll(f.get());
}

std::string ReadRecordFile(std::string_view path) {
  const FileHandle f = OpenRecordAccess(path, "rb");
  return ReadAll(f.get());
}

std::string ReadRecordFilePrefix(std::string_view path, std::size_t count) {
  const FileHandle f = OpenRecordAccess(path, "rb");
  std::string bytes(count, '\0');
  bytes.resize(std::fread(bytes.data(), 1, count, f.get()));
  if (std::ferror(f.get())) throw AppError(err::PathFileAccessError);
  return bytes;
}

void WriteRecordFile(std::string_view path, std::size_t offset, std::string_view bytes) {
  const FileHandle f = OpenRecordAccess(path, "r+b");
  if (std::fseek(f.get(), static_cast<long>(offset), SEEK_SET) != 0 ||
      std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size() || std::fflush(f.get()) != 0) {
    throw AppError(err::PathFileAccessError);
  }
}

}  // namespace vl
