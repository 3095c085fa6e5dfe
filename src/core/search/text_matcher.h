#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/occurrences.h"
#include "core/search/scan_folding.h"
#include "core/text/text_encoding.h"
#include "core/text/text_folding.h"

// Matching typed text against a Bible's text, by the rules of its encoding.
// A Windows-1252 text is upper-cased by the code page and a word search looks
// for the query after a blank, as the reader always has; a UTF-8 text is
// folded by Unicode (letter case, and accents when asked) and a word search
// takes word starts by Unicode's word boundaries, or any place in scripts
// written without blanks. Offsets found are the text's own.
namespace vl {

// Whether a reader of a Bible in this language ('grc', 'he-IL') wants
// accents left aside unless told otherwise: in Greek and Hebrew they are
// many, and rarely typed.
bool IgnoresAccentsByDefault(std::string_view language);

struct MatchRules {
  TextEncoding encoding = TextEncoding::kWindows1252;
  bool wordSearch = false;
  bool ignoreAccents = false;
};

// A text made ready for matching, with the way back to its own offsets.
class MatchableText {
 public:
  MatchableText() = default;
  // It points into itself.
  MatchableText(const MatchableText&) = delete;
  MatchableText& operator=(const MatchableText&) = delete;

  // text must outlive this, or the next Assign.
  void Assign(std::string_view text, const MatchRules& rules);
  // The same, for a scan that goes forward through a long text and asks for
  // few offsets: a UTF-8 text is folded without its map, and the map of a
  // line is worked out when an offset in it is asked for. The answers are
  // those of Assign.
  void AssignForScan(std::string_view text, const MatchRules& rules);
  // The same with a UTF-8 text's scan folding made already; scan must
  // outlive this text's use.
  void AssignForScan(std::string_view text, const MatchRules& rules, const ScanFolding& scan);

  std::string_view Folded() const { return folded_; }
  // The text's offset of a folded offset (the same in Windows-1252).
  std::size_t ToText(std::size_t foldedOffset) const;
  // The first folded offset at or after a text offset.
  std::size_t FromText(std::size_t textOffset) const;
  // Whether a folded span is the folding of whole characters of the text
  // (not one s of the two a ß folds to, nor an e whose accent follows).
  bool IsWholeCharacters(std::size_t begin, std::size_t end) const;

 private:
  enum class Map { kNone, kWhole, kByLine };

  // Where a line and its CR are, in the text and in its folding: what is
  // folded alone gives the same bytes, since folding never joins a
  // character to one beyond a line end.
  struct Line {
    std::size_t foldedBegin = 0, foldedEnd = 0;
    std::size_t textBegin = 0, textEnd = 0;
  };
  static constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);
  // Whether the text is ASCII from its start through offset.
  bool AsciiThrough(std::size_t offset) const;
  static std::size_t LineIndex(std::size_t offset, const std::vector<std::uint32_t>& starts);
  // Finds the line holding a folded (or a text) offset, below the end of the
  // text, among the line starts, and folds it with its map.
  void SeekFolded(std::size_t foldedOffset) const;
  void SeekText(std::size_t textOffset) const;
  void SeekLine(std::size_t offset, const std::vector<std::uint32_t>& starts) const;

  std::string_view folded_;
  std::string upper_;     // a Windows-1252 text upper-cased
  FoldedText unicode_;    // a UTF-8 text folded, with its map when kWhole
  Map map_ = Map::kNone;
  // kByLine: the text, its folding options and lines, its leading ASCII
  // (where each byte is its own folding) as far as known, and the line last
  // mapped.
  std::string_view text_;
  FoldOptions options_;
  const ScanFolding* scan_ = nullptr;
  ScanFolding ownScan_;
  mutable std::size_t asciiKnown_ = 0;
  mutable bool asciiEnds_ = false;  // at asciiKnown_, before the text's end
  mutable std::size_t lineIndex_ = kNoLine;
  mutable Line line_;
  mutable FoldedText lineFolding_;
};

class TextMatcher {
 public:
  TextMatcher(std::string_view query, const MatchRules& rules);

  // What is looked for, as the folded text holds it; empty: nothing is.
  const std::string& Needle() const { return needle_; }
  const MatchRules& Rules() const { return rules_; }

  // The folded offset of the first match at or after from; npos when none.
  // text is what prepared was made from.
  std::size_t FindIn(const MatchableText& prepared, std::string_view text, std::size_t from) const;
  // The match at a folded offset, in the text's own offsets; a word search's
  // blank included, as a selection of the find shows it.
  TextSpan MatchAt(const MatchableText& prepared, std::size_t foldedOffset) const;
  // Every match, left to right, each search going on after the one found,
  // in the text's own offsets; a word search's blank is left unmarked.
  std::vector<TextSpan> MarksIn(const MatchableText& prepared, std::string_view text) const;

 private:
  bool Accepts(std::string_view text, std::size_t textOffset) const;

  MatchRules rules_;
  std::string needle_;
  bool anyPlace_ = false;  // a word search in a script written without blanks
  // A UTF-8 word search: a match after a folded letter or number begins no word.
  bool rejectsAfterWord_ = false;
};

}  // namespace vl
