/*
 * Converts between a folder's text encoding and UTF-8: text is copied unchanged for UTF-8 and
 * passes through the Windows-1252 tables otherwise.
 */
#include "core/text/text_encoding.h"

#include "core/text/code_page.h"

namespace vl {

std::string ToUtf8(std::string_view text, TextEncoding encoding) {
  return encoding == TextEncoding::kUtf8 ? std::string(text) : cp1252::ToUtf8(text);
}

std::string FromUtf8(std::string_view utf8, TextEncoding encoding) {
  return encoding == TextEncoding::kUtf8 ? std::string(utf8) : cp1252::FromUtf8(utf8);
}

}  // namespace vl
