#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "import/sword_library.h"

// The reader has two testaments of the 66 books; a module's other books
// (the WEB's deuterocanon) are left out, and said so.
namespace vl::import {

// The edition title without the words that promise those books
// ('World English Bible with Deuterocanon' gives 'World English Bible').
std::string TitleWithoutOtherBooks(std::string_view title);

// 'Left out: 15 books outside the 66 (Tobit, ..., 6396 verses); the reader
// has the two testaments only.' Empty when there are none.
std::string OtherBooksNote(const std::vector<OtherBook>& books);

}  // namespace vl::import
