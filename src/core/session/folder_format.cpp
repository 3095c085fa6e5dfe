/*
 * Reads and writes the small key=value file that gives a data folder's text encoding, language and
 * line direction. ParseFolderFormat goes through the lines in order, so a later line for the same
 * key overrides an earlier one. ReadFolderFormat returns the defaults when the file is missing.
 * FolderFormatText produces text in the form ParseFolderFormat reads.
 */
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


}  // namespace

FolderFormat ParseFolderFormat(std::string_view content) {
  FolderFormat format;
  for (const std::string_view line : SideFileLines(content)) {
    const std::size_t equals = line.find('=');
    // A line without '=' is passed over, not treated as an error.
    if (equals == std::string_view::npos) continue;
    const std::string_view key = TrimBlanks(line.substr(0, equals));
    const std::string_view value = TrimBlanks(line.substr(equals + 1));
    if (SameAsciiLetters(key, kLanguageKey)) {
      // Only the first 40 bytes of the language are kept.
      format.language = std::string(value.substr(0, 40));
    } else if (SameAsciiLetters(key, kDirectionKey)) {
      // Any direction value other than rtl, in any letter case, means left to right, so an unknown
      // value is not an error.
      format.direction = SameAsciiLetters(value, kRightToLeftName) ? TextDirection::kRightToLeft : TextDirection::kLeftToRight;
    } else if (!SameAsciiLetters(key, kEncodingKey)) {
      continue;
    } else if (SameAsciiLetters(value, kUtf8Name) || SameAsciiLetters(value, "UTF8")) {
      format.encoding = TextEncoding::kUtf8;
    } else if (SameAsciiLetters(value, kWindows1252Name) || SameAsciiLetters(value, "CP1252")) {
      format.encoding = TextEncoding::kWindows1252;
    } else {
      // An encoding value not listed above is an error, not a fallback to Windows-1252; the
      // message shows the value cut to 40 bytes.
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
  // A missing file, or one whose existence cannot be checked, gives the defaults: Windows-1252, no
  // language, left to right.
  if (!std::filesystem::exists(ResolveDataPath(path), ec)) return {};
  return ParseFolderFormat(ReadDataFile(path));
}

std::string FolderFormatText(TextEncoding encoding, std::string_view language, TextDirection direction) {
  // Lines end in CR LF, and the encoding line is always written, even for the default.
  std::string text = "# Versalume data folder: how its text files are written.\r\n" + std::string(kEncodingKey) + "=" +
                     std::string(encoding == TextEncoding::kUtf8 ? kUtf8Name : kWindows1252Name) + "\r\n";
  if (!language.empty()) text += std::string(kLanguageKey) + "=" + std::string(language) + "\r\n";
  // Only right to left is written, since left to right is what an absent key means.
  if (direction == TextDirection::kRightToLeft) text += std::string(kDirectionKey) + "=" + std::string(kRightToLeftName) + "\r\n";
  return text;
}

}  // namespace vl
