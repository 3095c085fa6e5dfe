#include "core/store/map_file.h"

#include "core/files/data_files.h"
#include "core/text/code_page.h"
#include "core/text/strings.h"

namespace vl {

std::vector<BookRecord> ReadMapFile(std::string_view prefix) {
  const std::string bytes = ReadRecordFile(std::string(prefix) + std::string(kMapFileName));
  std::vector<BookRecord> records;
  records.reserve(bytes.size() / kBookRecordSize);
  for (std::size_t at = 0; at + kBookRecordSize <= bytes.size(); at += kBookRecordSize) {
    records.push_back({bytes.substr(at, kBookNameSize), static_cast<std::uint8_t>(bytes[at + kBookNameSize])});
  }
  return records;
}

std::string ListedName(const BookRecord& record) { return std::string(TrimBlanks(record.name)); }

std::string BookFilePath(std::string_view prefix, std::string_view name) {
  return std::string(prefix) + cp1252::ToUtf8(name) + ".txt";
}

std::string EncodeBookRecord(std::string_view name, std::uint8_t chapters) {
  std::string record(name.substr(0, kBookNameSize));
  record.resize(kBookNameSize, ' ');
  record += static_cast<char>(chapters);
  return record;
}

}  // namespace vl
