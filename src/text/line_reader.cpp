#include "text/line_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "desktop/data_files.h"
#include "text/app_error.h"

namespace vl {

struct LineReader::File {
  std::FILE* handle = nullptr;
  ~File() {
    if (handle) std::fclose(handle);
  }
};

LineReader::LineReader(std::string_view text) : data_(text) {}

LineReader::LineReader(std::unique_ptr<File> file, std::size_t chunkSize)
    : file_(std::move(file)), chunkSize_(chunkSize == 0 ? 1 : chunkSize) {}

LineReader::LineReader(LineReader&&) noexcept = default;
LineReader& LineReader::operator=(LineReader&&) noexcept = default;
LineReader::~LineReader() = default;

LineReader LineReader::OpenFile(std::string_view path, std::size_t chunkSize) {
  auto file = std::make_unique<File>();
  file->handle = OpenDataFileForReading(path);
  return LineReader(std::move(file), chunkSize);
}

// Moves the unread rest to the front and appends one chunk; false at the end.
// The buffer grows without being cleared first: it is written before it is read.
bool LineReader::Refill() {
  if (!file_ || !file_->handle) return false;
  const std::size_t rest = data_.size() - pos_;
  if (rest + chunkSize_ > capacity_) {
    const std::size_t grown = std::max(capacity_ * 2, rest + chunkSize_);
    auto fresh = std::make_unique_for_overwrite<char[]>(grown);
    if (rest > 0) std::memcpy(fresh.get(), data_.data() + pos_, rest);
    buffer_ = std::move(fresh);
    capacity_ = grown;
  } else if (rest > 0) {
    std::memmove(buffer_.get(), data_.data() + pos_, rest);
  }
  pos_ = 0;
  const std::size_t got = std::fread(buffer_.get() + rest, 1, chunkSize_, file_->handle);
  if (got == 0) {
    if (std::ferror(file_->handle)) throw AppError(err::PathFileAccessError);
    std::fclose(file_->handle);
    file_->handle = nullptr;
  }
  data_ = std::string_view(buffer_.get(), rest + got);
  return got > 0;
}

bool LineReader::Next(std::string_view& line) {
  for (;;) {
    const char* begin = data_.data() + pos_;
    const std::size_t left = data_.size() - pos_;
    const void* cr = left == 0 ? nullptr : std::memchr(begin, '\r', left);  // begin may be null when empty
    if (cr) {
      std::size_t end = static_cast<const char*>(cr) - data_.data();
      // A CR at the very end of the buffer may still be followed by a LF.
      if (end + 1 == data_.size()) {
        const std::size_t lineLength = end - pos_;
        if (Refill()) continue;
        end = pos_ + lineLength;  // Refill moved the unread rest to the front
      }
      line = data_.substr(pos_, end - pos_);
      pos_ = end + 1;
      if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
      return true;
    }
    if (Refill()) continue;
    if (pos_ >= data_.size()) return false;
    line = data_.substr(pos_);
    pos_ = data_.size();
    return true;
  }
}

}  // namespace vl
