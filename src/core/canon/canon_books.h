#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vl {

// One book of the canon, in every form the program reads or writes it.
struct CanonBook {
  int number;                 // 1-66, canon order
  std::string_view osis;      // 'Gen', '1Sam', 'Rev'
  std::string_view dataName;  // the data folder's: no blank, at most 15 characters ('1Samuel', 'SongofSolomon')
  std::string_view english;   // as people write it in references ('1 Samuel', 'Song of Solomon')
  int testament;              // 0 Old, 1 New
};

// The 66 books in canon order: CanonBooks()[n - 1] is book n.
std::span<const CanonBook> CanonBooks();

// Book 1-66, or nullptr for any other number.
const CanonBook* CanonBookNumbered(int book);

// The book with this OSIS identifier (exactly, letter case counted).
std::optional<int> BookOfOsis(std::string_view osis);

}  // namespace vl
