#pragma once

#include <QString>
#include <vector>

#include "core/wordstudy/lexicon.h"
#include "core/wordstudy/strongs_number.h"

// The word study's entries as rich text for the pane: the lemma in its own
// script (Hebrew right to left), its sound, the definition with the numbers
// inside it as links, and how the Bible renders the word, with counts.
namespace vl {

// The links' scheme: "strong:H433".
inline constexpr char kStrongsLinkScheme[] = "strong";

// One entry; entry is null for a number the lexicon lacks.
QString EntryHtml(const StrongsNumber& number, const LexiconEntry* entry);

// The word the caret is on, then the entry of each of its numbers.
QString WordEntriesHtml(const QString& word, const std::vector<StrongsNumber>& numbers, const Lexicon* lexicon);

// A short note in place of an entry.
QString NoteHtml(const QString& note);

}  // namespace vl
