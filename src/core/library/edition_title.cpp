#include "core/library/edition_title.h"

#include "core/text/code_page_mapping.h"

namespace vl {

std::string EditionTitleOf(std::string_view moduleDescription) {
  std::string title = cp1252::CodePageMapper().Map(moduleDescription);
  for (char& c : title) {
    if (c == '"') c = '\'';
  }
  return title;
}

}  // namespace vl
