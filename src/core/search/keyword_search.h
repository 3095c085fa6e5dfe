#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/search_hits.h"
#include "core/search/text_matcher.h"

namespace vl {

// The text looked for: the query upper-cased; for a word search also trimmed
// of blanks and put after one blank, so that it matches word beginnings.
std::string KeywordSearchText(std::string_view query, bool wordSearch);

struct KeywordSearchResult {
  // One entry per matching line, in the order found:
  // book name, blank, chapter, ":", the line as written, CR LF CR LF.
  std::string text;
  // Matching lines, counting the one whose entry no longer fitted.
  std::int32_t hitCount = 0;
  // Where each entry in text came from, in the same order.
  std::vector<SearchHit> hits;
  enum class Outcome { Completed, TooManyResults, Failed } outcome = Outcome::Completed;
  // Set when the search failed: the error that stopped it.
  int errorNumber = 0;
  std::string errorDescription;
};

// Looks for the query in every line of every book of both testaments (Old
// Testament first, books in map order, lines in file order). capacity is the
// number of characters the passage view can still take. A query of blanks
// only searches nothing. A failure keeps the entries found before it.
KeywordSearchResult KeywordSearch(const std::array<std::string, 2>& prefixes, std::string_view query, bool wordSearch,
                                  std::size_t capacity);
// The same in a Bible of any encoding, accents ignored when asked.
KeywordSearchResult KeywordSearch(const std::array<std::string, 2>& prefixes, std::string_view query,
                                  const MatchRules& rules, std::size_t capacity);

}  // namespace vl
