#pragma once

#include <string>
#include <string_view>

#include "core/text/text_encoding.h"

// A data folder says how it is written in a small file beside its
// catalogue. A folder without one is Windows-1252, as every folder was
// before there was a choice; nothing is ever guessed from the text.
namespace vl {

inline constexpr std::string_view kFolderFormatFileName = "format.txt";

enum class TextDirection { kLeftToRight, kRightToLeft };

struct FolderFormat {
  TextEncoding encoding = TextEncoding::kWindows1252;
  std::string language;  // the text's language ('grc', 'he'), when the folder says
  // How the text's lines run: right to left for Hebrew and Arabic Bibles.
  TextDirection direction = TextDirection::kLeftToRight;
};

// What the format file's text says. Lines are "key=value"; lines starting
// with "#" and keys it does not know are passed over. Error 52 when it names
// an encoding this reader cannot read.
FolderFormat ParseFolderFormat(std::string_view content);
// The folder's format: Windows-1252 when it has no format file.
FolderFormat ReadFolderFormat(std::string_view folder);
// The format file that marks a folder written in encoding, in language.
std::string FolderFormatText(TextEncoding encoding, std::string_view language = {},
                             TextDirection direction = TextDirection::kLeftToRight);

}  // namespace vl
