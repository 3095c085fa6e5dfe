#pragma once

#include <string>
#include <vector>

#include "core/wordstudy/lexicon.h"

// What Ctrl+C copies from the word study: plain text, one line break ("\n")
// after each line.
namespace vl {

// The entry: its number as 'H430' (no leading zeros) with the lemma, the
// transliteration and pronunciation, the definition and the renderings with
// their counts. UTF-8, as the lexicon holds it.
std::string EntryAsPlainText(const LexiconEntry& entry);

struct ConcordanceRow {
  std::string reference;  // 'John 3:16'
  std::string text;       // the verse, without its number
};

// One 'reference<TAB>verse text' line per row, in the rows' order.
std::string RowsAsPlainText(const std::vector<ConcordanceRow>& rows);

}  // namespace vl
