#pragma once

#include <optional>
#include <string_view>

#include "core/wordstudy/lexicon.h"

// One entry of the Strong's dictionary modules (TEI markup: <orth> the
// lemma, <orth type="trans"> its transliteration, <pron>, then the
// definition) as the word study keeps it, renderings not yet counted.
namespace vl::import {

// language 'H' or 'G'; key the module's ('00430'); none for a key that is
// no number (the module's front matter).
std::optional<LexiconEntry> ParseLexiconEntry(char language, std::string_view key, std::string_view raw);

}  // namespace vl::import
