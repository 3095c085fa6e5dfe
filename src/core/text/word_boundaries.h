#pragma once

#include <cstddef>
#include <string_view>

// Where words begin in UTF-8 text, for whole-word search.
namespace vl {

// Whether a word begins at byte pos, an approximation of the word boundaries
// of Unicode's text segmentation (UAX #29) that is enough for a reader: the
// character at pos is a letter or number and the one before it, if any, is
// neither a letter, a number nor a combining mark, nor an apostrophe (' or ’)
// between two letters ("can't" is one word). Numbers with a point or comma
// inside ("3.14") count as two, and scripts written without blanks start a
// word at their first letter only (see WrittenWithoutBlanks).
bool IsWordStart(std::string_view utf8, std::size_t pos);

// Whether the character that ends at byte end is a letter or a number. In a
// text folded for search (see text_folding.h) such a character comes only
// from a letter, a number or a combining mark of the original, so no word of
// the original begins at end: a word search rejects a match there without
// mapping it back.
bool FollowsLetterOrNumber(std::string_view utf8, std::size_t end);

// Scripts written without blanks between words, where a word search must
// fall back to a search for the letters alone: Han, Hiragana, Katakana,
// Thai, Lao, Khmer, Myanmar. Korean Hangul is written with blanks and is not.
bool WrittenWithoutBlanks(char32_t ch);

// Unicode's combining marks (categories Mn, Mc, Me): accents, points,
// vowel signs.
bool IsCombiningMark(char32_t ch);

}  // namespace vl
