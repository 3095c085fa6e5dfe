#include "core/library/edition_title.h"

#include "core/text/code_page_mapping.h"

namespace vl {

std::string EditionTitleOf(std::string_view moduleDescription, TextEncoding encoding) {
  std::string title = encoding == TextEncoding::kUtf8 ? std::string(moduleDescription)
                                                      : cp1252::CodePageMapper().Map(moduleDescription);
  for (char& c : title) {
    if (c == '"') c = '\'';
  }
  return title;
}

std::string ShownTitle(std::string_view title, std::size_t maxLength) {
  constexpr char kEllipsis = '\x85';
  std::string shown(title.substr(0, title.size() > maxLength ? (maxLength > 0 ? maxLength - 1 : 0) : title.size()));
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = ' ';
  }
  if (title.size() > maxLength && maxLength > 0) shown += kEllipsis;
  return shown;
}

}  // namespace vl
