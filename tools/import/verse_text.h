#pragma once

#include <string>
#include <string_view>

// Turns the OSIS markup of one verse into plain text (UTF-8): words kept,
// Strong's numbers, morphology and every other tag removed, footnotes and
// cross-reference notes dropped with their content, non-canonical headings
// dropped, the paragraph sign removed, blanks collapsed, and whatever
// follows the end of the book (the WEB's glossary) left out.
namespace vl::import {

struct VerseTextOptions {
  bool straightQuotes = true;  // curly quotes become ' and "
};

struct VerseText {
  std::string title;  // a canonical title (Psalm superscription), plain
  std::string text;
};

VerseText StripVerseMarkup(std::string_view osis, const VerseTextOptions& options = {});

// Curly single and double quotes (and their low and reversed forms, primes)
// replaced by ' and ".
std::string StraightenQuotes(std::string_view utf8);

}  // namespace vl::import
