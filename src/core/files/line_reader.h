#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "core/files/data_files.h"
#include "core/text/lines.h"

namespace vl {

// The longest line kept whole. A longer one (a file without CRs is one line)
// is cut there and the rest passed over, so that no file can fill memory or
// keep the window waiting.
inline constexpr std::size_t kLongestLine = 4 * 1024 * 1024;
// How much a file reader reads at a time.
inline constexpr std::size_t kReadChunk = 64 * 1024;

// Reads lines by the data files' rule (LineEnds::kDataFile), as LineSplitter
// splits a text in memory. Reads a file in chunks, so a caller that stops early reads no further; the
// work is linear in the bytes read, however the lines fall.
class LineReader {
 public:
  // Over text already in memory.
  explicit LineReader(std::string_view text, std::size_t longestLine = kLongestLine);
  // Over a data file opened for reading text (error 53 when it is missing).
  static LineReader OpenFile(std::string_view path, std::size_t chunkSize = kReadChunk,
                             std::size_t longestLine = kLongestLine);

  LineReader(LineReader&&) noexcept;
  LineReader& operator=(LineReader&&) noexcept;
  ~LineReader();

  // The next line, valid until the following call; false at the end.
  bool Next(std::string_view& line);
  // True when the line Next gave last was longer than the longest line and
  // holds only its beginning.
  bool LineWasCut() const { return cut_; }

  // Passes over lines until one that begins with either character, so that
  // the next Next returns it; false (at the end) when there is none. Much
  // faster than reading every line when such lines are rare.
  bool SkipToLineStartingWith(char first, char alternative);

 private:
  LineReader(DataFile file, std::size_t chunkSize, std::size_t longestLine);
  bool Refill();
  void CutLine(std::string_view& line);
  void DropRestOfLine();
  std::size_t FindLineStartingWith(std::size_t from, char first, char alternative) const;

  DataFile file_;  // closed once read to its end
  std::size_t chunkSize_ = 0;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::string_view data_;
  std::size_t pos_ = 0;
  std::size_t longestLine_ = kLongestLine;
  bool cut_ = false;
  bool dropRest_ = false;  // pos_ lies inside a line that was cut
};

}  // namespace vl
