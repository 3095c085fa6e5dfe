// The RTF reader: whatever the bytes, it returns runs that follow each other
// and cover the whole text; a plain text written out as RTF (braces and
// backslashes escaped, line ends as \par, other bytes as \'hh) reads back as
// that text with CR LF line ends, in bold where it was written bold.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>

#include "core/text/rtf_reader.h"
#include "fuzz_support.h"

namespace {

void CheckRuns(const vl::RichText& rich) {
  std::size_t next = 0;
  for (const vl::TextRun& run : rich.runs) {
    FUZZ_CHECK(run.start == next && run.length > 0);
    next += run.length;
  }
  FUZZ_CHECK(next == rich.text.size());
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') {
      out += "\\par ";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x80) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\'%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  CheckRuns(vl::ReadRtf(bytes));
  const vl::RichText plain = vl::PlainRichText(bytes);
  CheckRuns(plain);
  FUZZ_CHECK(plain.text.find('\n') == std::string::npos || plain.text.find("\r\n") != std::string::npos);

  // The input as the text of a document, its first half in bold.
  FuzzedDataProvider in(data, size);
  const std::string text = in.ConsumeRemainingBytesAsString();
  const std::size_t half = text.size() / 2;
  const std::string document = "{\\rtf1\\ansi {\\b " + Escaped(text.substr(0, half)) + "}" +
                               Escaped(text.substr(half)) + "}";
  FUZZ_CHECK(vl::LooksLikeRtf(document));
  const vl::RichText read = vl::ReadRtf(document);
  CheckRuns(read);
  const std::string expected = vl::PlainRichText(text.substr(0, half)).text + vl::PlainRichText(text.substr(half)).text;
  FUZZ_CHECK(read.text == expected);
  const std::size_t boldLength = vl::PlainRichText(text.substr(0, half)).text.size();
  for (const vl::TextRun& run : read.runs) {
    FUZZ_CHECK(run.bold == (run.start < boldLength));
  }
  return 0;
}
