#include "core/session/folder_format.h"

#include <filesystem>

#include "core/files/data_files.h"
#include "core/files/paths.h"
#include "core/text/app_error.h"
#include "core/text/strings.h"

namespace vl {
namespace {

constexpr std::string_view kEncodingKey = "encoding";
constexpr std::string_view kLanguageKey = "language";
constexpr std::string_view kDirectionKey = "direction";
constexpr std::string_view kRightToLeftName = "rtl";
constexpr std::string_view kUtf8Name = "UTF-8";
constexpr std::string_view kWindows1252Name = "Windows-1252";

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

FolderFormat ParseFolderFormat(std::string_view content) {
  FolderFormat format;
  // A file edited by hand may end its lines with LF alone: any CR or LF ends one.
  for (std::size_t start = 0; start < content.size();) {
    std::size_t end = content.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = content.size();
    const std::string_view line = TrimBlanks(content.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = TrimBlanks(line.substr(0, equals));
    const std::string_view value = TrimBlanks(line.substr(equals + 1));
    if (SameLetters(key, kLanguageKey)) {
      format.language = std::string(value.substr(0, 40));
    } else if (SameLetters(key, kDirectionKey)) {
      format.direction = SameLetters(value, kRightToLeftName) ? TextDirection::kRightToLeft : TextDirection::kLeftToRight;
    } else if (!SameLetters(key, kEncodingKey)) {
      continue;
    } else if (SameLetters(value, kUtf8Name) || SameLetters(value, "UTF8")) {
      format.encoding = TextEncoding::kUtf8;
    } else if (SameLetters(value, kWindows1252Name) || SameLetters(value, "CP1252")) {
      format.encoding = TextEncoding::kWindows1252;
    } else {
      throw AppError(err::BadFileNameOrNumber,
                     "the folder's " + std::string(kFolderFormatFileName) + " names an encoding this reader cannot read (" +
                         std::string(value.substr(0, 40)) + ")");
    }
  }
  return format;
}

FolderFormat ReadFolderFormat(std::string_view folder) {
  const std::string path = JoinPath(folder, kFolderFormatFileName);
  std::error_code ec;
  if (!std::filesystem::exists(ResolveDataPath(path), ec)) return {};
  return ParseFolderFormat(ReadDataFile(path));
}

std::string FolderFormatText(TextEncoding encoding, std::string_view language, TextDirection direction) {
  std::string text = "# Versalume data folder: how its text files are written.\r\n" + std::string(kEncodingKey) + "=" +
                     std::string(encoding == TextEncoding::kUtf8 ? kUtf8Name : kWindows1252Name) + "\r\n";
  if (!language.empty()) text += std::string(kLanguageKey) + "=" + std::string(language) + "\r\n";
  if (direction == TextDirection::kRightToLeft) text += std::string(kDirectionKey) + "=" + std::string(kRightToLeftName) + "\r\n";
  return text;
}

}  // namespace vl
