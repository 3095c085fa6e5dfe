/*
 * Cuts SWORD markup into tokens and tidies their text. MarkupScanner returns text runs up to the
 * next '<', and tags up to the next '>', classed by a leading or trailing slash. Tokens are views
 * into the scanned markup, so that markup must outlive them. Attribute reads a quoted value from a
 * tag body, and AppendDecoded expands entities. PlainText chains the scanner and the decoder and
 * keeps only the text runs, and CollapseSpaces normalises blanks.
 */
#include "import/markup.h"

#include <cstdint>

namespace vl::import {
namespace {

// Encodes by range in one to four bytes: U+00E9 gives 0xC3 0xA9 (0xC0|0x03, 0x80|0x29).
void AppendUtf8(std::string& out, std::uint32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

bool IsNameChar(char c) { return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '/' && c != '>'; }

}  // namespace

bool MarkupScanner::Next(MarkupToken& token) {
  if (pos_ >= markup_.size()) return false;
  if (markup_[pos_] != '<') {
    const std::size_t end = markup_.find('<', pos_);
    const std::size_t stop = end == std::string_view::npos ? markup_.size() : end;
    token = {MarkupToken::Kind::Text, {}, markup_.substr(pos_, stop - pos_)};
    pos_ = stop;
    return true;
  }
  const std::size_t close = markup_.find('>', pos_);
  // With no '>' left, the rest of the markup becomes one text token and the scan ends.
  if (close == std::string_view::npos) {  // a broken tag: the rest is text
    token = {MarkupToken::Kind::Text, {}, markup_.substr(pos_)};
    pos_ = markup_.size();
    return true;
  }
  std::string_view body = markup_.substr(pos_ + 1, close - pos_ - 1);
  pos_ = close + 1;
  MarkupToken::Kind kind = MarkupToken::Kind::Open;
  if (!body.empty() && body.front() == '/') {
    kind = MarkupToken::Kind::Close;
    body.remove_prefix(1);
  } else if (!body.empty() && body.back() == '/') {
    kind = MarkupToken::Kind::Empty;
    body.remove_suffix(1);
  }
  std::size_t n = 0;
  while (n < body.size() && IsNameChar(body[n])) ++n;
  // The name is the leading run of name characters: 'w lemma="strong:H1"' gives "w". The body
  // keeps the attributes but loses the slash of a close or empty tag.
  token = {kind, body.substr(0, n), body};
  return true;
}

std::string_view Attribute(std::string_view tagBody, std::string_view name) {
  std::size_t at = 0;
  while ((at = tagBody.find(name, at)) != std::string_view::npos) {
    // A blank must come before the name, so the element name at position 0 and a longer name
    // ending in it ('xlemma') are passed over.
    const bool startsWord = at > 0 && (tagBody[at - 1] == ' ' || tagBody[at - 1] == '\t' || tagBody[at - 1] == '\n');
    const std::size_t eq = at + name.size();
    if (startsWord && eq + 1 < tagBody.size() && tagBody[eq] == '=' && (tagBody[eq + 1] == '"' || tagBody[eq + 1] == '\'')) {
      const char quote = tagBody[eq + 1];
      const std::size_t end = tagBody.find(quote, eq + 2);
      // An unclosed quote gives an empty value rather than the rest of the tag.
      if (end == std::string_view::npos) return {};
      return tagBody.substr(eq + 2, end - eq - 2);
    }
    at = eq;
  }
  return {};
}

void AppendDecoded(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const std::size_t semi = text.find(';', i);
    // An '&' with no ';' within ten characters is kept as it stands, and decoding goes on with the
    // next character.
    if (semi == std::string_view::npos || semi - i > 10) {
      out += '&';
      continue;
    }
    const std::string_view entity = text.substr(i + 1, semi - i - 1);
    if (entity == "amp") out += '&';
    else if (entity == "lt") out += '<';
    else if (entity == "gt") out += '>';
    else if (entity == "quot") out += '"';
    else if (entity == "apos") out += '\'';
    else if (entity == "nbsp") out += ' ';
    else if (entity.size() > 1 && entity[0] == '#') {
      std::uint32_t value = 0;
      const bool hex = entity[1] == 'x' || entity[1] == 'X';
      // At least one digit must follow '#' or '#x'.
      bool ok = entity.size() > (hex ? 2u : 1u);
      for (std::size_t k = hex ? 2 : 1; ok && k < entity.size(); ++k) {
        const char c = entity[k];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        // The range test runs before each multiply, so the value cannot overflow 32 bits.
        if (digit < 0 || value > 0x10FFFF) ok = false;
        else value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
      }
      // Zero, bad digits and values above U+10FFFF keep the '&' literally, so the rest of the
      // entity is copied as text.
      if (!ok || value == 0 || value > 0x10FFFF) {
        out += '&';
        continue;
      }
      AppendUtf8(out, value);
    } else {
      out += '&';
      continue;
    }
    // Skips to the ';' so the entity's letters are not copied.
    i = semi;
  }
}

std::string PlainText(std::string_view markup) {
  std::string out;
  MarkupScanner scanner(markup);
  MarkupToken token;
  while (scanner.Next(token)) {
    if (token.kind == MarkupToken::Kind::Text) AppendDecoded(out, token.body);
  }
  return out;
}

std::string CollapseSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool pendingSpace = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      // A blank is only owed once text exists and is only written before a later character, so
      // ends lose theirs: "  a \n b " gives "a b".
      pendingSpace = !out.empty();
      continue;
    }
    if (pendingSpace) out += ' ';
    pendingSpace = false;
    out += c;
  }
  return out;
}

}  // namespace vl::import
