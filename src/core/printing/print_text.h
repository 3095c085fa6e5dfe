#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/search/occurrences.h"

namespace vl {

// The paragraphs of a text as the passage view shows them: a CR LF, a lone CR
// or a lone LF ends one, and a line longer than maxLength is cut into pieces
// of that length. Spans of the text, breaks left out; a text ending in a
// break has no empty paragraph after it, an empty text has none at all.
std::vector<TextSpan> SplitParagraphs(std::string_view text, std::size_t maxLength);

// The parts of sorted marks that fall inside a span of the text, counted
// from the span's start.
std::vector<TextSpan> MarksWithin(const std::vector<TextSpan>& marks, TextSpan span);

}  // namespace vl
