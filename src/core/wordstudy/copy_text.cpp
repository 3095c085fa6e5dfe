/*
 * Builds the clipboard text of a lexicon entry and of concordance rows, each line ended by '\n'.
 */
#include "core/wordstudy/copy_text.h"

namespace vl {

std::string EntryAsPlainText(const LexiconEntry& entry) {
  std::string text = entry.number.ToString();
  if (!entry.lemma.empty()) text += ' ' + entry.lemma;
  text += '\n';
  std::string sound = entry.transliteration;
  // Transliteration and pronunciation share a line, the second in brackets: 'x (y)', or '(y)'
  // alone; the line is left out when both are empty.
  if (!entry.pronunciation.empty()) sound += (sound.empty() ? "" : " ") + ("(" + entry.pronunciation + ")");
  if (!sound.empty()) text += sound + '\n';
  if (!entry.definition.empty()) text += entry.definition + '\n';
  if (!entry.renderings.empty()) {
    text += "Rendered:";
    for (std::size_t i = 0; i < entry.renderings.size(); ++i) {
      // 'Rendered: God (2346), gods (244)'.
      text += (i ? ", " : " ") + entry.renderings[i].text + " (" + std::to_string(entry.renderings[i].count) + ")";
    }
    text += '\n';
  }
  return text;
}

std::string RowsAsPlainText(const std::vector<ConcordanceRow>& rows) {
  std::string text;
  for (const ConcordanceRow& row : rows) text += row.reference + '\t' + row.text + '\n';
  return text;
}

}  // namespace vl
