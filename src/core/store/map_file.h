#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_encoding.h"

namespace vl {

// One 16-byte record of a map file: a 15-character blank-padded name in the
// code page and an unsigned byte of chapters.
struct BookRecord {
  std::string name;  // exactly 15 characters (63 bytes in a UTF-8 folder)
  std::uint8_t chapters = 0;
};

inline constexpr std::size_t kBookRecordSize = 16;
inline constexpr std::size_t kBookNameSize = 15;
// A UTF-8 folder's record holds the same 15 characters, in up to 63 bytes
// (blank-padded), then the byte of chapters.
inline constexpr std::size_t kUtf8BookRecordSize = 64;
inline constexpr std::size_t kUtf8BookNameBytes = kUtf8BookRecordSize - 1;

std::size_t BookRecordSize(TextEncoding encoding);
inline constexpr std::string_view kMapFileName = "map.txt";

// Every whole record of the testament's map file (the prefix followed by
// "map.txt"), in file order; a missing map file is created empty.
std::vector<BookRecord> ReadMapFile(std::string_view prefix, TextEncoding encoding = TextEncoding::kWindows1252);

// The name as the book list shows it: without the blanks at its ends.
std::string ListedName(const BookRecord& record);

// The book file: the prefix followed by the name and ".txt".
std::string BookFilePath(std::string_view prefix, std::string_view name,
                         TextEncoding encoding = TextEncoding::kWindows1252);

// Encodes one record (for tools that write map files): the name cut to 15
// characters (whole UTF-8 characters in a UTF-8 folder).
std::string EncodeBookRecord(std::string_view name, std::uint8_t chapters,
                             TextEncoding encoding = TextEncoding::kWindows1252);

}  // namespace vl
