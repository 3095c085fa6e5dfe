// The catalogue: any bytes give six items or error 62 (too few) or 52 (a
// control character in a file item); six plain items written one per line
// or on one line with commas read back as written.

#include <fuzzer/FuzzedDataProvider.h>

#include "core/session/catalogue.h"
#include "core/text/app_error.h"
#include "fuzz_support.h"

namespace {

// An item as a catalogue can hold it unquoted: no comma, quote, line end or
// leading blank, and no control character.
std::string PlainItem(std::string item) {
  std::string out;
  for (char c : item) {
    if (static_cast<unsigned char>(c) >= 0x20 && c != ',' && c != '"') out += c;
  }
  while (!out.empty() && out.front() == ' ') out.erase(0, 1);
  return out.empty() ? "x" : out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content = fuzz::AsText(data, size);
  try {
    const std::vector<std::string> items = vl::ReadCatalogueItems(content);
    FUZZ_CHECK(items.size() == 6);
    for (std::size_t k = 1; k < 6; ++k) {
      for (char c : items[k]) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20);
    }
  } catch (const vl::AppError& e) {
    FUZZ_CHECK(e.Number() == vl::err::InputPastEndOfFile || e.Number() == vl::err::BadFileNameOrNumber);
  }

  FuzzedDataProvider in(data, size);
  std::vector<std::string> written;
  for (int k = 0; k < 6; ++k) written.push_back(PlainItem(in.ConsumeRandomLengthString(24)));
  std::string oneLine, perLine, quoted;
  for (std::size_t k = 0; k < written.size(); ++k) {
    oneLine += (k ? "," : "") + written[k];
    perLine += written[k] + "\r\n";
    quoted += (k ? "," : "") + ("\"" + written[k] + ", \"");
  }
  FUZZ_CHECK(vl::ReadCatalogueItems(oneLine) == written);
  FUZZ_CHECK(vl::ReadCatalogueItems(perLine) == written);
  std::vector<std::string> withComma = written;
  for (std::string& item : withComma) item += ", ";
  FUZZ_CHECK(vl::ReadCatalogueItems(quoted) == withComma);
  return 0;
}
