/*
 * Builds an edition title from a SWORD module description, and shortens a title to the number of
 * characters a menu or caption shows.
 */
#include "core/library/edition_title.h"

#include "core/text/code_page_mapping.h"
#include "core/text/utf8.h"

namespace vl {

std::string EditionTitleOf(std::string_view moduleDescription, TextEncoding encoding) {
  std::string title = encoding == TextEncoding::kUtf8 ? std::string(moduleDescription)
                                                      : cp1252::CodePageMapper().Map(moduleDescription);
  for (char& c : title) {
    if (c == '"') c = '\'';
  }
  return title;
}

std::string ShownTitle(std::string_view title, std::size_t maxLength, TextEncoding encoding) {
  const bool utf8 = encoding == TextEncoding::kUtf8;
  const std::string_view ellipsis = utf8 ? "\xE2\x80\xA6" : "\x85";
  // Lengths count characters: bytes in the code page, whole characters in UTF-8.
  std::size_t characters = 0, cut = title.size(), kept = title.size();
  for (std::size_t at = 0; at < title.size(); ++characters) {
    if (characters + 1 == maxLength) cut = at;
    if (characters == maxLength) kept = at;
    at += utf8 ? utf8::Decode(title, at).length : 1;
  }
  // With maxLength 0, kept is set at the very first character, so the result is empty and no
  // ellipsis is added.
  const bool tooLong = characters > maxLength && maxLength > 0;
  std::string shown(title.substr(0, tooLong ? cut : std::min(kept, title.size())));
  for (char& c : shown) {
    // Control characters are blanked only after cutting. Each one is swapped byte for byte, so the
    // character count stays the same.
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = ' ';
  }
  if (tooLong) shown += ellipsis;
  return shown;
}

}  // namespace vl
