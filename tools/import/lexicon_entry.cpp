/*
 * Turns one Strong's dictionary entry's TEI markup into a LexiconEntry by walking MarkupScanner
 * tokens with a small field state. An opening orth or pron tag chooses which field the following
 * text runs feed, and any closing orth or pron sends text back to no field. Once the first
 * pronunciation has closed, free text and line breaks build the definition. Every field is
 * collapsed to single blanks at the end.
 */
#include "import/lexicon_entry.h"

#include <string>

#include "import/markup.h"

namespace vl::import {

std::optional<LexiconEntry> ParseLexiconEntry(char language, std::string_view key, std::string_view raw) {
  // The language letter leads the key, so 'H' and "00430" are parsed as "H00430"; a key that is no
  // Strong's number gives no entry.
  const auto number = ParseStrongsNumber(std::string(1, language) + std::string(key));
  if (!number) return std::nullopt;
  LexiconEntry entry;
  entry.number = *number;
  enum class Field { None, Lemma, Transliteration, Pronunciation, Skipped };
  Field field = Field::None;
  bool headRead = false;  // the definition begins after the first pronunciation
  std::string definition;
  MarkupScanner scanner(raw);
  MarkupToken token;
  while (scanner.Next(token)) {
    using Kind = MarkupToken::Kind;
    if (token.kind == Kind::Text) {
      switch (field) {
        case Field::Lemma: AppendDecoded(entry.lemma, token.body); break;
        case Field::Transliteration: AppendDecoded(entry.transliteration, token.body); break;
        case Field::Pronunciation: AppendDecoded(entry.pronunciation, token.body); break;
        case Field::Skipped: break;
        case Field::None:
          // Text outside a field before the head is read is dropped.
          if (headRead) AppendDecoded(definition, token.body);
          break;
      }
      continue;
    }
    if (token.kind == Kind::Close && (token.name == "orth" || token.name == "pron")) {
      // Only the end of a pronunciation marks the head as read; the end of an orth does not.
      if (field == Field::Pronunciation) headRead = true;
      field = Field::None;
      continue;
    }
    if (token.kind == Kind::Empty) {
      if (token.name == "lb" && headRead) definition += ' ';
      continue;
    }
    if (token.kind != Kind::Open) continue;
    const std::string_view type = Attribute(token.body, "type");
    // Only the first pronunciation before the definition is kept; a later pron leaves the field as
    // it was.
    if (token.name == "pron" && !headRead && entry.pronunciation.empty()) {
      field = Field::Pronunciation;
    } else if (token.name == "orth" && type == "writing") {
      field = Field::Skipped;  // the lemma again, in Latin letters
    } else if (token.name == "orth" && !headRead) {
      const bool trans = type == "trans";
      std::string& target = trans ? entry.transliteration : entry.lemma;
      // A second orth of the same kind is skipped, so the first lemma or transliteration wins.
      field = target.empty() ? (trans ? Field::Transliteration : Field::Lemma) : Field::Skipped;
    }
  }
  entry.lemma = CollapseSpaces(entry.lemma);
  entry.transliteration = CollapseSpaces(entry.transliteration);
  entry.pronunciation = CollapseSpaces(entry.pronunciation);
  entry.definition = CollapseSpaces(definition);
  return entry;
}

}  // namespace vl::import
