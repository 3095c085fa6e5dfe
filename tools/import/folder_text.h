#pragma once

#include <string>
#include <string_view>

#include "core/text/code_page_mapping.h"
#include "core/text/text_encoding.h"

// Text (UTF-8, as a module gives it) as a data folder of an encoding writes
// it: mapped to the code page, counting what the code page lacks, or kept
// in UTF-8 with only its invalid bytes replaced.
namespace vl::import {

class FolderText {
 public:
  explicit FolderText(TextEncoding encoding) : encoding_(encoding) {}

  TextEncoding Encoding() const { return encoding_; }
  std::string Write(std::string_view utf8);
  // Written text back in UTF-8.
  std::string ToUtf8(std::string_view written) const;
  // Written text in a form that compares alike whatever its letter case.
  std::string CaseKey(std::string_view written) const;
  // What the code page lacked; nothing is counted in UTF-8.
  const cp1252::CodePageMapper& Mapper() const { return mapper_; }

 private:
  TextEncoding encoding_;
  cp1252::CodePageMapper mapper_;
};

}  // namespace vl::import
