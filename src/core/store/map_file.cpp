#include "core/store/map_file.h"

#include <algorithm>

#include "core/files/data_files.h"
#include "core/text/app_error.h"
#include "core/text/code_page.h"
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

std::vector<BookRecord> ReadMapFile(std::string_view prefix) {
  const std::string bytes = ReadMapBytes(prefix);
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
