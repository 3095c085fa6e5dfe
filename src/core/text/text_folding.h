#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/word_boundaries.h"  // IsWordStart, WrittenWithoutBlanks

// Search in UTF-8 texts: both the text and the query are folded the same
// way, and a match in the folded text is brought back to the original bytes.
//
// Folding is canonical decomposition and Unicode's default full case folding
// (no language's own rules): ς and Σ fold with σ, ß with ss, İ with i and a
// combining dot above, and ı stays ı. A precomposed é and e with a combining
// acute fold alike. Ignoring accents also drops every nonspacing mark
// (category Mn) after decomposition: Greek accents and breathings, Hebrew
// points and cantillation, Latin accents; Hebrew maqaf and sof pasuq are
// punctuation and stay. Bytes that are not UTF-8 fold as U+FFFD each.
namespace vl {

struct FoldOptions {
  bool ignoreAccents = false;
};

// text is the folded UTF-8. source[i] is the byte offset in the original of
// the character that produced byte i of text; source has text.size() + 1
// entries, the last one the original's size, and never decreases. A match
// [a, b) in text is [source[a], source[b]) in the original, with the accents
// that folded away inside it. A match that begins and ends inside what one
// character became (one s of the two ß folds to) comes back empty: see
// MatchesWholeCharacters. Where combining marks of neighbouring characters
// were put into canonical order, each mark's offset is the least among its
// own and those of the marks after it, so that the map still never
// decreases. Offsets are 32-bit: a text is far below 4 GB.
struct FoldedText {
  std::string text;
  std::vector<std::uint32_t> source;
};

FoldedText FoldForSearch(std::string_view utf8, FoldOptions options);
// The same into out, reusing its buffers: a search folds every line of a
// Bible through one FoldedText.
void FoldForSearchInto(std::string_view utf8, FoldOptions options, FoldedText& out);
// The folded text alone, without the map, which costs more to write than the
// text: for a scan of a whole book, which maps back only what it finds.
void FoldForSearchInto(std::string_view utf8, FoldOptions options, std::string& out);

// Whether [begin, end) of folded.text stands for whole characters as a
// reader sees them: it neither begins nor ends inside what one character
// folded to (one s of the two ß gives, the e of é without its accent), and no
// combining mark follows it (e before a combining acute). A search keeps only
// such matches.
bool MatchesWholeCharacters(const FoldedText& folded, std::size_t begin, std::size_t end);

// A typed query, folded as FoldForSearch folds the text.
std::string FoldQuery(std::string_view utf8, FoldOptions options);
// Letter case aside, accents kept: for comparing book names and headwords.
std::string FoldCaseUtf8(std::string_view utf8);

}  // namespace vl
