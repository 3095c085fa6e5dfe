#include "import/book_forms.h"

namespace vl::import {

std::string_view BookFormsFor(std::string_view language) {
  if (language.empty()) language = "en";
  const std::string_view base = language.substr(0, language.find_first_of("-_"));
  for (const LanguageBookForms& forms : AllBookForms()) {
    if (forms.language == base) return forms.content;
  }
  return {};
}

}  // namespace vl::import
