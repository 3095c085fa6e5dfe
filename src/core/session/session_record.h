#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vl {

struct ReadingPosition {
  std::int16_t testament = 0;
  std::int16_t book = 0;
  std::int16_t chapter = 0;
  std::int32_t caret = 0;
};

// Record 1 of "setting.bib": 15 bytes, little-endian, fields in this order.
struct SessionRecord {
  std::array<std::uint8_t, 4> reserved{};
  std::uint8_t savePosition = 0;
  ReadingPosition position;
};

inline constexpr std::size_t kSessionRecordSize = 15;
inline constexpr std::string_view kSessionFileName = "setting.bib";

std::string EncodeSession(const SessionRecord& record);
// A record from the first bytes of the file; with fewer than 15 bytes there
// is no record 1 and the record keeps its start values.
SessionRecord DecodeSession(std::string_view bytes);

// Record access on the session file: a missing file is created, empty.
// Reads the 15 bytes of record 1 only, however large the file.
SessionRecord ReadSessionFile(std::string_view path);
// Writes record 1 only; bytes beyond it are kept. The new file is written
// beside the old one and renamed over it, so that a crash or power loss
// mid-write leaves either the old record or the new one. Past
// kSessionTailCopied bytes after the record, the record is written in place
// instead, so that closing never copies a large file. A pipe or device in
// the file's place is an error (75), never read or written.
void WriteSessionFile(std::string_view path, const SessionRecord& record);

inline constexpr std::size_t kSessionTailCopied = 64 * 1024;

}  // namespace vl
