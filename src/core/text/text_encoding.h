#pragma once

#include <string>
#include <string_view>

namespace vl {

// How a data folder writes its text. A folder is Windows-1252 unless its
// format file marks it as UTF-8; the core keeps text in the folder's own
// bytes, so an offset into a UTF-8 text counts bytes, never a guess.
enum class TextEncoding { kWindows1252, kUtf8 };

// Text of the folder's encoding as UTF-8 (file names, messages, tools).
std::string ToUtf8(std::string_view text, TextEncoding encoding);
// UTF-8 into the folder's encoding; Windows-1252 writes '?' for what it lacks.
std::string FromUtf8(std::string_view utf8, TextEncoding encoding);

}  // namespace vl
