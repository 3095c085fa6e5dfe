#pragma once

#include <string>
#include <string_view>

// A small scanner over the XML-like markup of SWORD entries (OSIS, TEI):
// it cuts an entry into text runs and tags. It does not check nesting.
namespace vl::import {

struct MarkupToken {
  enum class Kind { Text, Open, Close, Empty };
  Kind kind = Kind::Text;
  std::string_view name;  // element name of a tag; empty for text
  std::string_view body;  // text run, or everything between "<" and ">"
};

class MarkupScanner {
 public:
  explicit MarkupScanner(std::string_view markup) : markup_(markup) {}
  bool Next(MarkupToken& token);

 private:
  std::string_view markup_;
  std::size_t pos_ = 0;
};

// The value of attribute name in a tag body ('w lemma="strong:H1"'), or
// empty when the tag has none.
std::string_view Attribute(std::string_view tagBody, std::string_view name);

// Appends text with the five XML entities and numeric references decoded.
void AppendDecoded(std::string& out, std::string_view text);

// The entry with every tag removed and entities decoded.
std::string PlainText(std::string_view markup);

// Blanks, tabs and line ends collapsed to single blanks, none at the ends.
std::string CollapseSpaces(std::string_view text);

}  // namespace vl::import
