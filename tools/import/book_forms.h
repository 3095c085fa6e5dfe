#pragma once

#include <span>
#include <string_view>

// The forms readers type for the books, per language, as the importer
// writes them beside a Bible (the reader's book-forms side file).
namespace vl::import {

struct LanguageBookForms {
  std::string_view language;  // 'es', 'en'
  std::string_view content;   // the side file, UTF-8
};

std::span<const LanguageBookForms> AllBookForms();

// The side file for a module's language ('es', 'es-MX' takes 'es'); empty
// when there is none for it.
std::string_view BookFormsFor(std::string_view language);

}  // namespace vl::import
