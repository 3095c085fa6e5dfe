#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Every data file is opened here. Paths take "\" and "/" alike, and a path
// component that does not exist as written is matched without regard to
// letter case, so that 'GENESIS.txt' reaches 'Genesis.txt'.
namespace vl {

std::filesystem::path ResolveDataPath(std::string_view path);

// The path an error names: whole, so that the user can find the file.
std::string ShownPath(const std::filesystem::path& path);

// A name with a control character can name no data file (error 52).
bool HasControlCharacter(std::string_view name);

// An open data file, closed when its owner lets it go. It keeps the path it
// was opened by, so that a failure while reading can say which file failed.
class DataFile {
 public:
  DataFile() = default;
  DataFile(std::FILE* handle, std::string path) : handle_(handle), path_(std::move(path)) {}
  // Opened by fopen with mode; nothing open (false) when that fails.
  DataFile(const std::filesystem::path& path, const char* mode) : DataFile(std::fopen(path.c_str(), mode), path) {}

  std::FILE* Handle() const { return handle_.get(); }
  explicit operator bool() const { return handle_ != nullptr; }
  void Close() { handle_.reset(); }

  // Error 75 (the file cannot be read or written), naming this file.
  [[noreturn]] void ThrowAccessError() const;

 private:
  struct Closer {
    void operator()(std::FILE* f) const noexcept { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> handle_;
  std::string path_;
};

// Opens a file for reading text. Errors, each naming the file: 52 bad name
// (also a name that ends in a separator, which names a folder), 53 missing
// file, 76 missing folder, 75 a folder or unreadable, 70 permission denied.
DataFile OpenDataFileForReading(std::string_view path);

// The whole content of a file opened for reading text.
std::string ReadDataFile(std::string_view path);
// The whole content of a file that a data folder may lack (a commentary's
// chapter of notes, a word study's side file); none when nothing is at
// path. Anything else there that cannot be read, a folder, a pipe, a
// device or a file without permission, throws AppError (70 or 75) saying
// "<kind> <path> cannot be read: <why>." in a reader's words.
std::optional<std::string> ReadDataFileIfPresent(std::string_view path, std::string_view kind);
// The same, read into a buffer that the caller reuses from file to file.
std::string_view ReadDataFileInto(std::string_view path, std::string& buffer);

// Record access: a missing file is created, empty, by the opening.
std::string ReadRecordFile(std::string_view path);
// At most count bytes from the start: a record, however large the file.
std::string ReadRecordFilePrefix(std::string_view path, std::size_t count);
void WriteRecordFile(std::string_view path, std::size_t offset, std::string_view bytes);

}  // namespace vl
