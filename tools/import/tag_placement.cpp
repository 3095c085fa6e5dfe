/*
 * Places each Strong's-tagged `<w>` of a verse's OSIS markup at an offset in the already built
 * verse text, or in its canonical title. PlaceTags scans markup tokens in order, skipping notes,
 * readings, figures, index entries and non-canonical titles. Each text run is converted, trimmed
 * and upper-cased, then searched for from a cursor that only moves forward in its target, so words
 * are found in order. An OpenWord collects the span of runs found for the current `<w>`, and
 * finish turns it into a TaggedWord. The word gets length 0 at the cursor when any of its runs was
 * not found.
 */
#include "import/tag_placement.h"

#include <algorithm>
#include <optional>

#include "core/text/code_page.h"
#include "import/markup.h"

namespace vl::import {
namespace {

bool IsSkippedElement(std::string_view name) {
  return name == "note" || name == "rdg" || name == "figure" || name == "index";
}

// Only the space character is trimmed; other blanks stay in the run.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The <w> element being read.
struct OpenWord {
  TaggedWord word;
  std::optional<std::size_t> begin, end;  // of the text found for it
  bool missing = false;                   // a run of its text not found
};

// Lemma pieces that are no Strong's number are dropped, so a word whose lemma holds none ends with
// no numbers and finish discards it; a morph piece is skipped only when doubled blanks leave it
// empty.
OpenWord StartWord(std::string_view tagBody, bool inTitle) {
  OpenWord open;
  open.word.inTitle = inTitle;
  std::string_view lemma = Attribute(tagBody, "lemma");
  while (!lemma.empty()) {
    const std::size_t blank = lemma.find(' ');
    if (const auto number = ParseStrongsNumber(lemma.substr(0, blank))) open.word.numbers.push_back(*number);
    lemma = blank == std::string_view::npos ? std::string_view{} : lemma.substr(blank + 1);
  }
  std::string_view morph = Attribute(tagBody, "morph");
  while (!morph.empty()) {
    const std::size_t blank = morph.find(' ');
    if (blank != 0) open.word.morphology.emplace_back(morph.substr(0, blank));
    morph = blank == std::string_view::npos ? std::string_view{} : morph.substr(blank + 1);
  }
  return open;
}

}  // namespace

PlacedTags PlaceTags(std::string_view osis, std::string_view text, std::string_view title,
                     const std::function<std::string(std::string_view)>& convert) {
  PlacedTags placed;
  // Each target has its own cursor, so title runs and text runs advance independently.
  std::size_t cursor[2] = {0, 0};  // in text, in title
  // A divine name is written in capitals where the markup has it in small
  // capitals or plain ('Jah' as 'JAH'), so runs are found letter case aside.
  const std::string upperText = cp1252::Upper(text), upperTitle = cp1252::Upper(title);
  int skipDepth = 0, titleDepth = 0;
  std::optional<OpenWord> open;
  auto finish = [&]() {
    if (!open) return;
    TaggedWord& word = open->word;
    const std::size_t at = word.inTitle ? 1 : 0;
    // Offsets count only if every run was found. For example, runs at 10–13 and 14–19 give start
    // 10, length 9, whatever markup stood between them.
    if (open->begin && !open->missing) {
      word.start = *open->begin;
      word.length = *open->end - *open->begin;
    } else {
      word.start = cursor[at];
      word.length = 0;
      if (open->missing) ++placed.unplaced;
    }
    // A word without numbers is dropped, but its runs have already moved the cursor.
    if (!word.numbers.empty()) placed.words.push_back(std::move(word));
    open.reset();
  };
  MarkupScanner scanner(osis);
  MarkupToken token;
  while (scanner.Next(token)) {
    using Kind = MarkupToken::Kind;
    if (token.kind == Kind::Text) {
      if (skipDepth > 0) continue;
      const std::string converted = convert(token.body);
      // Trimming lets a run match the text however the markup spaces it.
      const std::string upperRun = cp1252::Upper(Trimmed(converted));
      const std::string_view run = upperRun;
      if (run.empty()) continue;
      const bool inTitle = titleDepth > 0;
      const std::string_view target = inTitle ? upperTitle : upperText;
      std::size_t& from = cursor[inTitle ? 1 : 0];
      // The search starts at the cursor, so a repeated word matches its next occurrence rather
      // than an earlier one.
      const std::size_t found = target.find(run, from);
      // A run not found leaves the cursor unchanged, so later runs can still be placed.
      if (found == std::string_view::npos) {
        if (open) open->missing = true;
        continue;
      }
      from = found + run.size();
      // A run in the other target moves its own cursor but does not extend the open word.
      if (open && open->word.inTitle == inTitle) {
        if (!open->begin) open->begin = found;
        open->end = from;
      }
      continue;
    }
    const std::string_view name = token.name;
    // A title inside a skipped element raises skipDepth too, so its close does not end the skip
    // early.
    if (IsSkippedElement(name) || (name == "title" && skipDepth > 0)) {
      if (token.kind == Kind::Open) ++skipDepth;
      if (token.kind == Kind::Close && skipDepth > 0) --skipDepth;
      continue;
    }
    if (skipDepth > 0) continue;
    if (name == "title" && token.kind == Kind::Open) {
      // skipDepth 1 makes the heading's closing tag take the skip branch above, which brings it
      // back to 0.
      if (titleDepth > 0 || Attribute(token.body, "canonical") == "true") ++titleDepth;
      else skipDepth = 1;  // an editors' heading
    } else if (name == "title" && token.kind == Kind::Close && titleDepth > 0) {
      --titleDepth;
    } else if (name == "w") {
      // Any `<w>` tag first ends the word being read, so nested or unclosed words never merge; an
      // empty `<w/>` is opened and finished at once, placed at the cursor with length 0 and not
      // counted as unplaced.
      finish();
      if (token.kind != Kind::Close) open = StartWord(token.body, titleDepth > 0);
      if (token.kind == Kind::Empty) finish();
    }
  }
  finish();
  return placed;
}

}  // namespace vl::import
