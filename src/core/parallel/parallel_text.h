#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/parallel/parallel_rows.h"
#include "core/search/occurrences.h"
#include "core/search/text_matcher.h"

namespace vl {

// Rows copied as plain text: a header line of the edition titles (under an
// empty reference column), then one line per row, 'John 3:16', a tab and
// each cell's text, tab-separated; CR LF ends every line, as in the view.
std::string ParallelRowsText(const std::vector<std::string>& titles, const std::vector<ParallelRow>& rows);

// Where a search's query stands in one cell's text (letter case aside), as the
// passage view marks it: a word search's occurrences begin a word.
std::vector<TextSpan> QueryMarks(std::string_view cellText, std::string_view query, const MatchRules& rules);

}  // namespace vl
