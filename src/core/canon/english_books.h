#pragma once

#include <optional>
#include <string_view>

namespace vl {

// The English name of a canonical book (1-66), as references are written in
// files meant to be read and exchanged: 'Genesis', '1 Samuel', 'Song of Solomon'.
std::string_view EnglishBookName(int book);

// The canonical book with exactly this English name (letter case aside).
std::optional<int> BookOfEnglishName(std::string_view name);

}  // namespace vl
