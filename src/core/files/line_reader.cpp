#include "core/files/line_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vl {

LineReader::LineReader(std::string_view text, std::size_t longestLine)
    : data_(text), longestLine_(longestLine == 0 ? 1 : longestLine) {}

LineReader::LineReader(DataFile file, std::size_t chunkSize, std::size_t longestLine)
    : file_(std::move(file)), chunkSize_(chunkSize == 0 ? 1 : chunkSize), longestLine_(longestLine == 0 ? 1 : longestLine) {}

namespace {

// Buffers of finished readers, kept for the next one: every passage reads a
// book afresh, and asking the system for memory each time costs more than
// the reading.
struct SpareBuffer {
  std::unique_ptr<char[]> bytes;
  std::size_t capacity = 0;
};

std::vector<SpareBuffer>& SpareBuffers() {
  thread_local std::vector<SpareBuffer> spares;
  return spares;
}

}  // namespace

LineReader::LineReader(LineReader&&) noexcept = default;
LineReader& LineReader::operator=(LineReader&&) noexcept = default;

LineReader::~LineReader() {
  constexpr std::size_t kMostSpares = 4, kLargestSpare = 4 * 1024 * 1024;
  std::vector<SpareBuffer>& spares = SpareBuffers();
  if (buffer_ && capacity_ <= kLargestSpare && spares.size() < kMostSpares) {
    spares.push_back({std::move(buffer_), capacity_});
  }
}

LineReader LineReader::OpenFile(std::string_view path, std::size_t chunkSize, std::size_t longestLine) {
  return LineReader(OpenDataFileForReading(path), chunkSize, longestLine);
}

// Moves the unread rest to the front and appends at least one chunk; false
// at the end. A long rest is matched by as long a read, so that moving it
// costs no more than reading did. The buffer grows without being cleared
// first: it is written before it is read.
bool LineReader::Refill() {
  if (!file_) return false;
  const std::size_t rest = data_.size() - pos_;
  const std::size_t wanted = std::max(chunkSize_, rest);
  if (!buffer_ && !SpareBuffers().empty()) {
    buffer_ = std::move(SpareBuffers().back().bytes);
    capacity_ = SpareBuffers().back().capacity;
    SpareBuffers().pop_back();
  }
  if (rest + wanted > capacity_) {
    const std::size_t grown = std::max(capacity_ * 2, rest + wanted);
    auto fresh = std::make_unique_for_overwrite<char[]>(grown);
    if (rest > 0) std::memcpy(fresh.get(), data_.data() + pos_, rest);
    buffer_ = std::move(fresh);
    capacity_ = grown;
  } else if (rest > 0 && data_.data() + pos_ != buffer_.get()) {
    std::memmove(buffer_.get(), data_.data() + pos_, rest);
  }
  pos_ = 0;
  const std::size_t got = std::fread(buffer_.get() + rest, 1, wanted, file_.Handle());
  if (got == 0) {
    if (std::ferror(file_.Handle())) file_.ThrowAccessError();
    file_.Close();
  }
  data_ = std::string_view(buffer_.get(), rest + got);
  return got > 0;
}

// Gives the beginning of an overlong line; its rest is passed over before
// the next line is read, since line must stay valid until then.
void LineReader::CutLine(std::string_view& line) {
  line = data_.substr(pos_, longestLine_);
  pos_ += longestLine_;
  cut_ = true;
  dropRest_ = true;
}

// Reads on to the end of the line pos_ lies in, keeping nothing of it.
void LineReader::DropRestOfLine() {
  dropRest_ = false;
  for (;;) {
    const std::size_t cr = LineEnd(data_, pos_);
    if (cr < data_.size()) {
      pos_ = cr + 1;
      if (pos_ == data_.size()) Refill();
      if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
      return;
    }
    pos_ = data_.size();
    if (!Refill()) return;
  }
}

bool LineReader::Next(std::string_view& line) {
  if (dropRest_) DropRestOfLine();
  cut_ = false;
  std::size_t searched = pos_;  // no CR before it in this line
  for (;;) {
    std::size_t end = LineEnd(data_, searched);
    if (end < data_.size()) {
      if (end - pos_ > longestLine_) {
        CutLine(line);
        return true;
      }
      // A CR at the very end of the buffer may still be followed by a LF.
      if (end + 1 == data_.size()) {
        const std::size_t lineLength = end - pos_;
        if (Refill()) {
          searched = lineLength;  // Refill moved the unread rest to the front
          continue;
        }
        end = pos_ + lineLength;
      }
      line = data_.substr(pos_, end - pos_);
      pos_ = end + 1;
      if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
      return true;
    }
    const std::size_t lineSoFar = data_.size() - pos_;
    if (lineSoFar > longestLine_) {
      CutLine(line);
      return true;
    }
    if (Refill()) {
      searched = lineSoFar;
      continue;
    }
    if (pos_ >= data_.size()) return false;
    line = data_.substr(pos_);
    pos_ = data_.size();
    return true;
  }
}

}  // namespace vl

namespace vl {

// The first line start at or after from (pos_ being one) whose character is
// first or alternative; npos when the buffer holds none.
std::size_t LineReader::FindLineStartingWith(std::size_t from, char first, char alternative) const {
  const char* data = data_.data();
  const std::size_t size = data_.size();
  // Only the unread text counts: pos_ begins a line.
  const auto startsLine = [&](std::size_t k) { return StartsLine(data_.substr(pos_), k - pos_); };
  const auto wanted = [&](std::size_t k) { return (data[k] == first || data[k] == alternative) && startsLine(k); };
  std::size_t k = from;
  if (k < size && k == pos_) {
    if (wanted(k)) return k;
    ++k;
  }
#if defined(__SSE2__)
  // Sixteen places at a time: a wanted character right after a CR or LF.
  const __m128i firstV = _mm_set1_epi8(first), alternativeV = _mm_set1_epi8(alternative);
  const __m128i crV = _mm_set1_epi8('\r'), lfV = _mm_set1_epi8('\n');
  for (; k > 0 && k + 16 <= size; k += 16) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + k));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + k - 1));
    const __m128i character = _mm_or_si128(_mm_cmpeq_epi8(here, firstV), _mm_cmpeq_epi8(here, alternativeV));
    const __m128i afterBreak = _mm_or_si128(_mm_cmpeq_epi8(before, crV), _mm_cmpeq_epi8(before, lfV));
    for (int mask = _mm_movemask_epi8(_mm_and_si128(character, afterBreak)); mask != 0; mask &= mask - 1) {
      const std::size_t candidate = k + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
      if (startsLine(candidate)) return candidate;
    }
  }
#endif
  for (; k < size; ++k) {
    if (wanted(k)) return k;
  }
  return std::string_view::npos;
}

bool LineReader::SkipToLineStartingWith(char first, char alternative) {
  if (dropRest_) DropRestOfLine();
  cut_ = false;
  std::size_t from = pos_;
  for (;;) {
    const std::size_t found = FindLineStartingWith(from, first, alternative);
    if (found != std::string_view::npos) {
      pos_ = found;
      return true;
    }
    // Keep the last line of the buffer, which may go on in the next chunk,
    // and the line before it when the buffer ends between a CR and its LF.
    // Before from only a CR right before it can lie after pos_, so the look
    // back stops there and a buffer without CRs is not searched again.
    const std::size_t scanned = data_.size();
    const std::size_t lowest = std::max(pos_, from > 0 ? from - 1 : 0);
    const char* data = data_.data();
    const auto lastCr = [&](std::size_t end) -> std::size_t {
      for (std::size_t i = end; i > lowest; --i) {
        if (data[i - 1] == '\r') return i - 1;
      }
      return std::string_view::npos;
    };
    std::size_t cr = lastCr(scanned);
    if (cr != std::string_view::npos && cr + 1 == scanned) cr = lastCr(cr);
    if (cr != std::string_view::npos) pos_ = cr + 1 + (data[cr + 1] == '\n' ? 1 : 0);
    // The kept line was not wanted: past the longest line its rest need not
    // be kept at all.
    if (data_.size() - pos_ > longestLine_) {
      DropRestOfLine();
      from = pos_;
      continue;
    }
    const std::size_t kept = pos_;
    if (!Refill()) {
      pos_ = data_.size();
      return false;
    }
    from = scanned - kept;
  }
}

}  // namespace vl
