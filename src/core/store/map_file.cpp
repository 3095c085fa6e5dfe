#include "core/store/map_file.h"

#include <algorithm>

#include "core/files/data_files.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"
#include "core/text/text_encoding.h"
#include "core/text/strings.h"

namespace vl {

namespace {

// The folder part of a prefix ('/data/ot/' or 'data\ot\' give the folder),
// written with "/" as the file system shows it.
std::string PrefixFolder(std::string_view prefix) {
  const std::size_t end = prefix.find_last_of("\\/");
  std::string folder(end == std::string_view::npos ? std::string_view(".") : prefix.substr(0, end));
  std::replace(folder.begin(), folder.end(), '\\', '/');
  return folder;
}

std::string ReadMapBytes(std::string_view prefix) {
  try {
    return ReadRecordFile(std::string(prefix) + std::string(kMapFileName));
  } catch (const AppError& e) {
    // Which of the two testaments is gone is what the user needs to know.
    if (e.Number() != err::PathNotFound) throw;
    throw AppError(e.Number(), e.Description() + ": " + cp1252::FromUtf8(PrefixFolder(prefix)));
  }
}

}  // namespace

std::size_t BookRecordSize(TextEncoding encoding) {
  return encoding == TextEncoding::kUtf8 ? kUtf8BookRecordSize : kBookRecordSize;
}

std::vector<BookRecord> ReadMapFile(std::string_view prefix, TextEncoding encoding) {
  const std::string bytes = ReadMapBytes(prefix);
  const std::size_t size = BookRecordSize(encoding), nameSize = size - 1;
  std::vector<BookRecord> records;
  records.reserve(bytes.size() / size);
  for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
    records.push_back({bytes.substr(at, nameSize), static_cast<std::uint8_t>(bytes[at + nameSize])});
  }
  return records;
}

std::string ListedName(const BookRecord& record) { return std::string(TrimBlanks(record.name)); }

std::string BookFilePath(std::string_view prefix, std::string_view name, TextEncoding encoding) {
  return std::string(prefix) + ToUtf8(name, encoding) + ".txt";
}

std::string EncodeBookRecord(std::string_view name, std::uint8_t chapters, TextEncoding encoding) {
  std::string record;
  if (encoding == TextEncoding::kUtf8) {
    // Whole characters only: cut before the sixteenth character's first byte.
    std::size_t end = 0, characters = 0;
    while (end < name.size()) {
      if ((static_cast<unsigned char>(name[end]) & 0xC0) != 0x80 && characters++ == kBookNameSize) break;
      ++end;
    }
    // Fifteen characters take at most 60 bytes: the record always holds them.
    record.assign(name.substr(0, end));
  } else {
    record.assign(name.substr(0, kBookNameSize));
  }
  record.resize(BookRecordSize(encoding) - 1, ' ');
  record += static_cast<char>(chapters);
  return record;
}

}  // namespace vl
