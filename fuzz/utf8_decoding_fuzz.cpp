// UTF-8 stepping and search folding over any bytes: Decode's steps cover
// every byte once, the counts agree with them, Sanitize gives valid text and
// leaves valid text alone; the folded text is each character's own folding
// laid end to end with the marks put in canonical order by utf8proc, and its
// map back to the original has one entry per folded byte, never decreases
// and stays inside the original.

#include <utf8proc.h>

#include <cstdlib>

#include "core/text/code_point_folding.h"
#include "core/text/text_folding.h"
#include "core/text/utf8.h"
#include "fuzz_support.h"

namespace {

void CheckStepping(std::string_view text) {
  std::size_t pos = 0, characters = 0, units = 0;
  bool valid = true;
  while (pos < text.size()) {
    const vl::utf8::Step step = vl::utf8::Decode(text, pos);
    FUZZ_CHECK(step.length >= 1 && step.length <= 4 && pos + step.length <= text.size());
    FUZZ_CHECK(step.ch <= 0x10FFFF && (step.ch < 0xD800 || step.ch > 0xDFFF));
    if (step.length == 1 && step.ch >= 0x80) {
      FUZZ_CHECK(step.ch == vl::utf8::kReplacement);
      valid = false;
    } else {
      // A character read whole writes back as the same bytes.
      std::string again;
      vl::utf8::Append(again, step.ch);
      FUZZ_CHECK(again == text.substr(pos, step.length));
    }
    for (std::size_t inside = pos; inside < pos + step.length; ++inside) {
      FUZZ_CHECK(vl::utf8::CharacterStart(text, inside) == pos);
    }
    ++characters;
    units += step.ch > 0xFFFF ? 2 : 1;
    pos += step.length;
  }
  FUZZ_CHECK(pos == text.size());
  FUZZ_CHECK(vl::utf8::CharacterCount(text) == characters);
  FUZZ_CHECK(vl::utf8::Utf16Length(text) == units);
  FUZZ_CHECK(vl::utf8::IsValid(text) == valid);
  const std::string sanitized = vl::utf8::Sanitize(text);
  FUZZ_CHECK(vl::utf8::IsValid(sanitized));
  FUZZ_CHECK(vl::utf8::CharacterCount(sanitized) == characters);
  if (valid) FUZZ_CHECK(sanitized == text);
}

// The folding the plain way: character by character, then utf8proc's
// canonical ordering over the whole.
std::string ModelFolding(std::string_view text, bool ignoreAccents) {
  std::string pieces;
  for (std::size_t pos = 0; pos < text.size();) {
    const vl::utf8::Step step = vl::utf8::Decode(text, pos);
    const vl::folding::FoldedChar folded = vl::folding::FoldCodePoint(step.ch, ignoreAccents);
    pieces.append(folded.bytes, folded.length);
    pos += step.length;
  }
  utf8proc_uint8_t* ordered = nullptr;
  const utf8proc_ssize_t length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(pieces.data()),
                                               static_cast<utf8proc_ssize_t>(pieces.size()), &ordered,
                                               UTF8PROC_DECOMPOSE);
  FUZZ_CHECK(length >= 0);
  std::string model(reinterpret_cast<const char*>(ordered), static_cast<std::size_t>(length));
  std::free(ordered);
  return model;
}

void CheckFolding(std::string_view text, bool ignoreAccents) {
  const vl::FoldedText folded = vl::FoldForSearch(text, vl::FoldOptions{ignoreAccents});
  FUZZ_CHECK(folded.text == ModelFolding(text, ignoreAccents));
  FUZZ_CHECK(folded.source.size() == folded.text.size() + 1);
  FUZZ_CHECK(folded.source.back() == text.size());
  FUZZ_CHECK(vl::utf8::IsValid(folded.text));
  for (std::size_t i = 0; i < folded.text.size(); ++i) {
    FUZZ_CHECK(folded.source[i] <= folded.source[i + 1]);
    FUZZ_CHECK(folded.source[i] < text.size());
    FUZZ_CHECK(vl::utf8::CharacterStart(text, folded.source[i]) == folded.source[i]);
  }
  // Folding is done once: the folded text folds to itself.
  FUZZ_CHECK(vl::FoldQuery(folded.text, vl::FoldOptions{ignoreAccents}) == folded.text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  CheckStepping(text);
  CheckFolding(text, false);
  CheckFolding(text, true);
  for (std::size_t pos = 0; pos <= text.size(); ++pos) (void)vl::IsWordStart(text, pos);
  return 0;
}
