/*
 * Chooses between the code page's tables and Unicode rules by encoding. Windows-1252 text goes to
 * the cp1252 functions; UTF-8 text goes to utf8proc or the text folding functions.
 */
#include "core/text/encoded_text.h"

#include <utf8proc.h>

#include "core/text/code_page.h"
#include "core/text/text_folding.h"
#include "core/text/utf8.h"

namespace vl {

std::string UpperCase(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::kWindows1252) return cp1252::Upper(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const utf8::Step step = utf8::Decode(text, at);
    at += step.length;
    // ASCII is upper-cased directly. Other code points each go through utf8proc_toupper, so each
    // character gives exactly one character back.
    if (step.ch < 0x80) {
      out += static_cast<char>(step.ch >= 'a' && step.ch <= 'z' ? step.ch - 'a' + 'A' : step.ch);
      continue;
    }
    utf8::Append(out, static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(step.ch))));
  }
  return out;
}

std::string CaseKey(std::string_view text, TextEncoding encoding) {
  // For UTF-8 the key is full case folding, not upper case, so texts that differ only in case give
  // the same key.
  return encoding == TextEncoding::kWindows1252 ? cp1252::Upper(text) : FoldCaseUtf8(text);
}

std::string AccentlessKey(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::kWindows1252) return cp1252::UpperWithoutAccents(text);
  return FoldQuery(text, FoldOptions{.ignoreAccents = true});
}

}  // namespace vl
