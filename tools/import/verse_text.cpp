#include "import/verse_text.h"

#include <algorithm>

#include "import/insertion_blanks.h"
#include "import/markup.h"

namespace vl::import {
namespace {

bool IsWordStart(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == '(';
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Elements whose content never belongs to the verse text. A speaker's label
// ('Beloved' in the Song of Songs) introduces the verse but is no part of it.
bool IsDroppedElement(std::string_view name) {
  return name == "note" || name == "rdg" || name == "figure" || name == "index" || name == "speaker";
}

// A divine name is printed in small capitals: the plain text writes it in
// capitals, also where a translator's insertion spells it 'Lord'; a
// possessive's ending stays as it is ('the LORD's').
void UpperCaseLetters(std::string& utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\'' || (utf8[i] == '\xE2' && utf8.compare(i, 3, "\xE2\x80\x99") == 0)) return;
    if (utf8[i] >= 'a' && utf8[i] <= 'z') {
      utf8[i] = static_cast<char>(utf8[i] - 'a' + 'A');
    } else if (utf8[i] == '\xC3' && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0xA0 &&
               utf8[i + 1] != '\xB7' && utf8[i + 1] != '\xBF') {
      utf8[i + 1] = static_cast<char>(utf8[i + 1] - 0x20);
      ++i;
    }
  }
}

// The plain text of markup up to its first blank: the word that follows a tag.
std::string LeadingWord(std::string_view markup) {
  std::string word;
  MarkupScanner scanner(markup);
  MarkupToken token;
  while (scanner.Next(token) && word.size() < 40) {
    if (token.kind != MarkupToken::Kind::Text) continue;
    std::string decoded;
    AppendDecoded(decoded, token.body);
    const std::size_t end = decoded.find_first_of(" \t\n\r,.;:!?");
    word += decoded.substr(0, end);
    if (end != std::string::npos) break;
  }
  return word;
}

// Elements whose boundary separates words (a line of poetry, a paragraph).
bool IsBoundaryElement(std::string_view name) {
  return name == "l" || name == "lg" || name == "lb" || name == "p" || name == "div" || name == "milestone" ||
         name == "br" || name == "item" || name == "list";
}

class TextBuilder {
 public:
  // Appends decoded text: the paragraph sign removed, blanks collapsed, and
  // a blank put in where a removed element stood between two words.
  void Append(std::string_view decoded) {
    for (std::size_t i = 0; i < decoded.size(); ++i) {
      const char c = decoded[i];
      if (c == '\xC2' && i + 1 < decoded.size() && decoded[i + 1] == '\xB6') {  // U+00B6
        ++i;
        continue;
      }
      if (IsBlank(c)) {
        pendingBlank_ = !out_.empty();
        continue;
      }
      if (!out_.empty() && (pendingBlank_ || (softBreak_ && IsWordStart(static_cast<unsigned char>(c)) && NeedsBlankBefore()) ||
                            (wordBoundary_ && LettersMeet(out_, decoded.substr(i))))) {
        out_ += ' ';
      }
      pendingBlank_ = false;
      softBreak_ = false;
      wordBoundary_ = false;
      out_ += c;
    }
  }
  void SoftBreak() { softBreak_ = true; }
  // The edge of an inserted word: two letters meeting here belong to two words.
  void WordBoundary() { wordBoundary_ = true; }
  std::string Take() {
    softBreak_ = pendingBlank_ = wordBoundary_ = false;
    return std::move(out_);
  }
  bool Empty() const { return out_.empty(); }
  const std::string& Text() const { return out_; }

 private:
  bool NeedsBlankBefore() const {
    const char last = out_.back();
    return !(last == '(' || last == '[' || last == '-' || last == '/' || last == '\'' || last == '"');
  }
  std::string out_;
  bool pendingBlank_ = false;
  bool softBreak_ = false;
  bool wordBoundary_ = false;
};

}  // namespace

std::string StraightenQuotes(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\xE2' && i + 2 < utf8.size() && utf8[i + 1] == '\x80') {
      const unsigned char c = static_cast<unsigned char>(utf8[i + 2]);
      if (c >= 0x98 && c <= 0x9B) {  // ‘ ’ ‚ ‛
        out += '\'';
        i += 2;
        continue;
      }
      if (c >= 0x9C && c <= 0x9F) {  // “ ” „ ‟
        out += '"';
        i += 2;
        continue;
      }
      if (c == 0xB2) {  // ′
        out += '\'';
        i += 2;
        continue;
      }
      if (c == 0xB3) {  // ″
        out += '"';
        i += 2;
        continue;
      }
    }
    out += utf8[i];
  }
  return out;
}

VerseText StripVerseMarkup(std::string_view osis, const VerseTextOptions& options) {
  TextBuilder text;
  TextBuilder title;
  int dropDepth = 0;   // inside a dropped element (nested count)
  int titleDepth = 0;  // inside a canonical title
  int divineDepth = 0;  // inside a divine name
  bool insertionJoined = false;  // the open insertion is an enclitic of the word before
  MarkupScanner scanner(osis);
  MarkupToken token;
  std::string decoded;
  while (scanner.Next(token)) {
    using Kind = MarkupToken::Kind;
    if (token.kind == Kind::Text) {
      if (dropDepth > 0) continue;
      decoded.clear();
      AppendDecoded(decoded, token.body);
      if (divineDepth > 0) UpperCaseLetters(decoded);
      (titleDepth > 0 ? title : text).Append(decoded);
      continue;
    }
    const std::string_view name = token.name;
    // Where the tag ends in the markup: what follows it is read ahead.
    const std::size_t after = static_cast<std::size_t>(token.body.data() - osis.data()) + token.body.size() + 1;
    if (dropDepth > 0) {
      if (IsDroppedElement(name) || name == "title") {
        if (token.kind == Kind::Open) ++dropDepth;
        if (token.kind == Kind::Close) --dropDepth;
        if (dropDepth == 0) text.SoftBreak();
      }
      continue;
    }
    if (name == "divineName" && token.kind != Kind::Empty) {
      divineDepth += token.kind == Kind::Open ? 1 : (divineDepth > 0 ? -1 : 0);
      continue;
    }
    if (name == "transChange" && token.kind != Kind::Empty) {
      TextBuilder& into = titleDepth > 0 ? title : text;
      if (token.kind == Kind::Open) {
        const std::size_t close = osis.find("</transChange>", after);
        const std::string inserted =
            CollapseSpaces(PlainText(osis.substr(after, close == std::string_view::npos ? close : close - after)));
        insertionJoined = IsEncliticOf(into.Text(), inserted);
        if (!insertionJoined) into.WordBoundary();
      } else {
        // 'condenar' + 'os' + 'lo': a second pronoun joins the first.
        if (!(insertionJoined && IsCliticPronoun(LeadingWord(osis.substr(std::min(after, osis.size())))))) {
          into.WordBoundary();
        }
        insertionJoined = false;
      }
      continue;
    }
    if (name == "q" && token.kind != Kind::Close) {
      const std::string_view marker = Attribute(token.body, "marker");
      if (!marker.empty()) {
        decoded.clear();
        AppendDecoded(decoded, marker);
        (titleDepth > 0 ? title : text).Append(decoded);
      }
      continue;
    }
    if (token.kind == Kind::Empty) {
      // Matter after the book's end (a glossary in the last verse) is no verse.
      if (name == "div" && Attribute(token.body, "type") == "book" && !Attribute(token.body, "eID").empty()) break;
      if (IsBoundaryElement(name)) (titleDepth > 0 ? title : text).SoftBreak();
      continue;
    }
    if (name == "title") {
      if (token.kind == Kind::Open) {
        if (Attribute(token.body, "canonical") == "true" && titleDepth == 0) {
          titleDepth = 1;
        } else if (titleDepth > 0) {
          ++titleDepth;
        } else {
          dropDepth = 1;  // a heading added by the editors
        }
      } else if (titleDepth > 0 && --titleDepth == 0) {
        text.SoftBreak();
      }
      continue;
    }
    if (IsDroppedElement(name)) {
      if (token.kind == Kind::Open) dropDepth = 1;
      continue;
    }
    if (IsBoundaryElement(name)) (titleDepth > 0 ? title : text).SoftBreak();
  }
  VerseText result{title.Take(), text.Take()};
  if (options.straightQuotes) {
    result.title = StraightenQuotes(result.title);
    result.text = StraightenQuotes(result.text);
  }
  return result;
}

}  // namespace vl::import
