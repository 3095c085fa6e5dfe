#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vl {

// One 16-byte record of a map file: a 15-character blank-padded name in the
// code page and an unsigned byte of chapters.
struct BookRecord {
  std::string name;  // exactly 15 characters
  std::uint8_t chapters = 0;
};

inline constexpr std::size_t kBookRecordSize = 16;
inline constexpr std::size_t kBookNameSize = 15;
inline constexpr std::string_view kMapFileName = "map.txt";

// Every whole record of the testament's map file (the prefix followed by
// "map.txt"), in file order; a missing map file is created empty.
std::vector<BookRecord> ReadMapFile(std::string_view prefix);

// The name as the book list shows it: without the blanks at its ends.
std::string ListedName(const BookRecord& record);

// The book file: the prefix followed by the name and ".txt".
std::string BookFilePath(std::string_view prefix, std::string_view name);

// Encodes one record (for tools that write map files).
std::string EncodeBookRecord(std::string_view name, std::uint8_t chapters);

}  // namespace vl
