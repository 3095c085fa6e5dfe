#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "import/verse_text.h"

// Some modules carry a Psalm's title as the opening words of verse 1, with
// no markup ('Salmo de David. JEHOVÁ es mi pastor'); the verse proper opens
// with its first word in capitals, as the first verse of every chapter does.
namespace vl::import {

struct TitleAndVerse {
  std::string title;
  std::string verse;
};

// The title cut from the start of verse 1 (UTF-8): the words before the
// first word of two or more capitals ('JEHOVÁ', or 'A TI' with the single
// capital before it, after an opening '¡' or '¿'), when they end a sentence
// ('.' or ':') and are more than one word. nullopt when the verse opens with
// its capitals, or with a single word ('Aleluya.').
std::optional<TitleAndVerse> SplitLeadingTitle(std::string_view verse);

// A Psalm's verse 1 without a title of its own gets the one its text opens with.
void TakeLeadingTitle(VerseText& verse);

}  // namespace vl::import
