/*
 * Each call branches on the encoding: UTF-8 stays UTF-8, sanitized or case-folded; otherwise the
 * Windows-1252 mapper or code page helpers apply.
 */
#include "import/folder_text.h"

#include "core/text/code_page.h"
#include "import/utf8_text.h"

namespace vl::import {

std::string FolderText::Write(std::string_view utf8) {
  // Only this call records losses, in mapper_.
  return encoding_ == TextEncoding::kUtf8 ? utf8::Sanitized(utf8) : mapper_.Map(utf8);
}

std::string FolderText::ToUtf8(std::string_view written) const {
  return encoding_ == TextEncoding::kUtf8 ? std::string(written) : cp1252::ToUtf8(written);
}

std::string FolderText::CaseKey(std::string_view written) const {
  return encoding_ == TextEncoding::kUtf8 ? utf8::CaseFolded(written) : cp1252::Upper(written);
}

}  // namespace vl::import
