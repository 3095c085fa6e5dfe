/*
 * Turns one OSIS commentary note's markup into a CommentaryNote made of paragraphs of styled
 * spans, some of them linked to verse ranges. NoteBuilder walks the MarkupScanner tokens once.
 * Text is split into words that merge into spans sharing a style and a link, hi elements push and
 * pop styles, and reference elements push link slots resolved through the caller's resolver. Block
 * elements end the current paragraph. ConvertOsisNote then drops links no span points at,
 * renumbers the rest, and adds its counts to the caller's.
 */
#include "import/osis_note.h"

#include <charconv>
#include <string>

#include "import/markup.h"

namespace vl::import {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int IndentOf(std::string_view type) {
  constexpr std::string_view kIndent = "x-indent-";
  int level = 1;
  // 'x-indent-3' gives 3. Any other type, or digits from_chars cannot parse, leaves the level at
  // 1. The result is clamped to 1..9, so 'x-indent-12' gives 9.
  if (type.substr(0, kIndent.size()) == kIndent) {
    const std::string_view digits = type.substr(kIndent.size());
    std::from_chars(digits.data(), digits.data() + digits.size(), level);
  }
  return level < 1 ? 1 : level > 9 ? 9 : level;
}

// Single use: Build moves note_ out, so each note needs a fresh builder.
class NoteBuilder {
 public:
  NoteBuilder(const VerseRange& range, const ReferenceResolver& resolve, NoteReferenceCounts& counts)
      : resolve_(resolve), counts_(counts) {
    note_.range = range;
  }

  CommentaryNote Build(std::string_view markup) {
    MarkupScanner scanner(markup);
    MarkupToken token;
    while (scanner.Next(token)) {
      switch (token.kind) {
        case MarkupToken::Kind::Text: Text(token.body); break;
        case MarkupToken::Kind::Open: Open(token); break;
        case MarkupToken::Kind::Close: Close(token.name); break;
        case MarkupToken::Kind::Empty: Empty(token); break;
      }
    }
    Break();
    return std::move(note_);
  }

 private:
  struct Style {
    bool italic = false;
    bool bold = false;
  };

  void Text(std::string_view raw) {
    decoded_.clear();
    AppendDecoded(decoded_, raw);
    const std::string_view text = decoded_;
    std::size_t i = 0;
    while (i < text.size()) {
      if (IsBlank(text[i])) {
        // Blanks are not written here. They are remembered so that Append can decide which span
        // receives the single blank between two words.
        pendingBlank_ = true;
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < text.size() && !IsBlank(text[end])) ++end;
      Append(text.substr(i, end - i));
      i = end;
    }
  }

  // A word, after the blank before it if any.
  void Append(std::string_view word) {
    auto& spans = paragraph_.spans;
    const Style style = styles_.empty() ? Style{} : styles_.back();
    const int link = links_.empty() ? -1 : links_.back();
    // Words inside a reference that resolved to nothing get -1 here, so they stay plain text while
    // still counting as cited.
    const int shownLink = link >= 0 ? linkIndex_[static_cast<std::size_t>(link)] : -1;
    bool leading = false;
    if (pendingBlank_ && !spans.empty()) {
      // A blank between two runs goes to the plainer one, so that links and
      // styles hold only their words.
      const NoteSpan& last = spans.back();
      // Example: a plain span followed by a linked word compares 3 with 0, so the blank ends the
      // plain span. A linked span followed by a plain word compares 0 with 3, so the blank leads
      // the new plain span. On a tie, the blank goes to the earlier span.
      if (Weight(style.italic, style.bold, shownLink) < Weight(last.italic, last.bold, last.link)) {
        leading = true;
      } else {
        spans.back().text += ' ';
      }
    }
    pendingBlank_ = false;
    if (link >= 0 && !linkHasText_[static_cast<std::size_t>(link)]) {
      linkHasText_[static_cast<std::size_t>(link)] = true;
      // Counts each reference element once, at its first word, whether or not it resolved.
      ++counts_.cited;
    }
    if (!spans.empty() && !leading && spans.back().italic == style.italic && spans.back().bold == style.bold &&
        spans.back().link == shownLink) {
      spans.back().text += word;
      return;
    }
    spans.push_back({(leading ? " " : "") + std::string(word), style.italic, style.bold, shownLink});
  }

  // A link outweighs italic and bold together, so a blank next to a link always goes to the styled
  // or plain side.
  static int Weight(bool italic, bool bold, int link) { return (italic ? 1 : 0) + (bold ? 1 : 0) + (link >= 0 ? 3 : 0); }

  // Ends the paragraph, if it has any text, and starts a plain one.
  void Break(ParagraphKind next = ParagraphKind::Text, int level = 0) {
    // An empty paragraph is discarded, so repeated breaks never leave empty paragraphs. Its kind
    // and level are replaced by the next ones.
    if (!paragraph_.spans.empty()) note_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = NoteParagraph{next, level, {}};
    // Stops a blank seen before the break from starting the new paragraph.
    pendingBlank_ = false;
  }

  void Open(const MarkupToken& token) {
    const std::string_view type = Attribute(token.body, "type");
    if (token.name == "hi") {
      // Nested hi elements inherit the enclosing style and add to it, so bold inside italic is
      // both.
      Style style = styles_.empty() ? Style{} : styles_.back();
      if (type == "italic") style.italic = true;
      if (type == "bold") style.bold = true;
      styles_.push_back(style);
    } else if (token.name == "reference") {
      OpenReference(Attribute(token.body, "osisRef"));
    } else if (token.name == "title") {
      Break(ParagraphKind::Heading);
    } else if (token.name == "item") {
      Break(ParagraphKind::Item, IndentOf(type));
    } else if (token.name == "cell") {
      // The separator goes through Text, so its blanks follow the usual spacing rules. The first
      // cell of a row gets no separator because the paragraph is still empty.
      if (!paragraph_.spans.empty()) Text(" | ");  // cells of a row stay on its line
    } else if (IsBlock(token.name, type)) {
      Break();
    }
  }

  void Close(std::string_view name) {
    if (name == "hi") {
      // The emptiness checks make an unmatched closing tag harmless.
      if (!styles_.empty()) styles_.pop_back();
    } else if (name == "reference") {
      if (!links_.empty()) links_.pop_back();
    } else if (name == "title" || name == "item" || name == "l" || name == "row" || name == "list" ||
               name == "div" || name == "p" || name == "lg" || name == "table") {
      Break();
    }
  }

  void Empty(const MarkupToken& token) {
    const std::string_view type = Attribute(token.body, "type");
    if (token.name == "lb" || (token.name == "div" && type == "x-p") || token.name == "p") Break();
  }

  static bool IsBlock(std::string_view name, std::string_view type) {
    return name == "l" || name == "lg" || name == "row" || name == "list" || name == "p" || name == "table" ||
           (name == "div" && type != "x-milestone");
  }

  // A reference that resolves to nothing stays as text.
  void OpenReference(std::string_view osisRef) {
    std::vector<VerseRange> targets = osisRef.empty() ? std::vector<VerseRange>{} : resolve_(osisRef);
    const int own = static_cast<int>(linkIndex_.size());
    // Every reference element gets a slot in linkIndex_ and linkHasText_, even an unresolved one,
    // so the indices pushed on links_ stay aligned with those vectors.
    linkHasText_.push_back(false);
    if (targets.empty()) {
      linkIndex_.push_back(-1);
    } else {
      linkIndex_.push_back(static_cast<int>(note_.links.size()));
      note_.links.push_back({std::move(targets)});
      ++counts_.linked;
    }
    links_.push_back(own);
  }

  const ReferenceResolver& resolve_;
  NoteReferenceCounts& counts_;
  CommentaryNote note_;
  NoteParagraph paragraph_;
  std::vector<Style> styles_;
  std::vector<int> links_;        // open reference elements, innermost last
  std::vector<int> linkIndex_;    // each reference element's link, or -1
  std::vector<bool> linkHasText_;
  bool pendingBlank_ = false;
  std::string decoded_;  // reused from run to run
};

}  // namespace

CommentaryNote ConvertOsisNote(std::string_view markup, const VerseRange& range, const ReferenceResolver& resolve,
                               NoteReferenceCounts& counts) {
  NoteReferenceCounts mine;
  // Counts are first gathered locally so that linked can be corrected before they reach the
  // caller.
  CommentaryNote note = NoteBuilder(range, resolve, mine).Build(markup);
  // A link with no words is no link: drop it and count its reference out.
  std::vector<int> used(note.links.size(), 0);
  for (const NoteParagraph& p : note.paragraphs) {
    for (const NoteSpan& s : p.spans) {
      if (s.link >= 0) used[static_cast<std::size_t>(s.link)] = 1;
    }
  }
  // Compacts the kept links. For example, with links 0, 1 and 2 where link 1 is unused, renumber
  // is [0, -1, 1]. No span points at a dropped link, so no span receives -1 from this table.
  std::vector<int> renumber(note.links.size(), -1);
  std::vector<NoteLink> kept;
  for (std::size_t i = 0; i < note.links.size(); ++i) {
    if (!used[i]) continue;
    renumber[i] = static_cast<int>(kept.size());
    kept.push_back(std::move(note.links[i]));
  }
  for (NoteParagraph& p : note.paragraphs) {
    for (NoteSpan& s : p.spans) {
      if (s.link >= 0) s.link = renumber[static_cast<std::size_t>(s.link)];
    }
  }
  // Replaces the builder's per-resolution count with the number of links that actually have words.
  mine.linked = kept.size();
  note.links = std::move(kept);
  counts.cited += mine.cited;
  counts.linked += mine.linked;
  return note;
}

}  // namespace vl::import
