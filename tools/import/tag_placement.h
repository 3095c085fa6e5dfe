#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/wordstudy/word_tags.h"

// Where each Strong's-tagged word of a verse's OSIS markup ('<w
// lemma="strong:H0430">God</w>') stands in the verse's text as the chapter
// file writes it. The text is made elsewhere; this finds the tagged words
// in it, in order, following the markup's text runs from left to right.
namespace vl::import {

struct PlacedTags {
  std::vector<TaggedWord> words;  // offsets in text, or in title for a title's words
  std::size_t unplaced = 0;       // tags whose words the text does not show (kept, length 0)
};

// convert turns a run of the markup's text (entities and all) into what the
// chapter file writes for it. Notes, readings and editors' headings are
// skipped, as the text leaves them out; a canonical title's words are found
// in title.
PlacedTags PlaceTags(std::string_view osis, std::string_view text, std::string_view title,
                     const std::function<std::string(std::string_view)>& convert);

}  // namespace vl::import
