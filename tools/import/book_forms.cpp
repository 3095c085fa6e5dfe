#include "import/book_forms.h"

namespace vl::import {

std::string_view BookFormsFor(std::string_view language) {
  if (language.empty()) language = "en";
  std::string_view base = language.substr(0, language.find_first_of("-_"));
  // Ancient Greek and Biblical Hebrew are typed with the modern books' forms.
  if (base == "grc") base = "el";
  if (base == "hbo") base = "he";
  for (const LanguageBookForms& forms : AllBookForms()) {
    if (forms.language == base) return forms.content;
  }
  return {};
}

}  // namespace vl::import
