#include "import/verse_text.h"

#include "import/markup.h"

namespace vl::import {
namespace {

bool IsWordStart(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == '(';
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Elements whose content never belongs to the verse text.
bool IsDroppedElement(std::string_view name) {
  return name == "note" || name == "rdg" || name == "figure" || name == "index";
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
      if (!out_.empty() && (pendingBlank_ || (softBreak_ && IsWordStart(static_cast<unsigned char>(c)) && NeedsBlankBefore()))) {
        out_ += ' ';
      }
      pendingBlank_ = false;
      softBreak_ = false;
      out_ += c;
    }
  }
  void SoftBreak() { softBreak_ = true; }
  std::string Take() {
    softBreak_ = pendingBlank_ = false;
    return std::move(out_);
  }
  bool Empty() const { return out_.empty(); }

 private:
  bool NeedsBlankBefore() const {
    const char last = out_.back();
    return !(last == '(' || last == '[' || last == '-' || last == '/' || last == '\'' || last == '"');
  }
  std::string out_;
  bool pendingBlank_ = false;
  bool softBreak_ = false;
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
  MarkupScanner scanner(osis);
  MarkupToken token;
  std::string decoded;
  while (scanner.Next(token)) {
    using Kind = MarkupToken::Kind;
    if (token.kind == Kind::Text) {
      if (dropDepth > 0) continue;
      decoded.clear();
      AppendDecoded(decoded, token.body);
      (titleDepth > 0 ? title : text).Append(decoded);
      continue;
    }
    const std::string_view name = token.name;
    if (dropDepth > 0) {
      if (IsDroppedElement(name) || name == "title") {
        if (token.kind == Kind::Open) ++dropDepth;
        if (token.kind == Kind::Close) --dropDepth;
        if (dropDepth == 0) text.SoftBreak();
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
