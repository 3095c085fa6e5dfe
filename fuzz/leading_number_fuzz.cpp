// The leading number: blanks, tabs and line feeds anywhere change nothing,
// a text that starts with no number part gives 0, every number written by
// FormatNumber reads back as itself, and ToInteger16 rounds as nearbyint does.

#include <cmath>
#include <cstring>
#include <optional>

#include "core/text/app_error.h"
#include "core/text/numbers.h"
#include "fuzz_support.h"

namespace {

std::optional<double> Read(std::string_view text) {
  try {
    return vl::LeadingNumber(text);
  } catch (const vl::AppError& e) {
    FUZZ_CHECK(e.Number() == vl::err::Overflow);
    return std::nullopt;
  }
}

bool Same(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return !a && !b;
  return (std::isnan(*a) && std::isnan(*b)) || *a == *b;
}

bool CanStartANumber(char c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == '&';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const std::optional<double> value = Read(text);

  std::string squeezed;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') squeezed += c;
  }
  FUZZ_CHECK(Same(Read(squeezed), value));
  if (squeezed.empty() || !CanStartANumber(squeezed[0])) FUZZ_CHECK(value && *value == 0);

  if (size >= sizeof(double)) {
    double d;
    std::memcpy(&d, data, sizeof d);
    if (std::isfinite(d)) {
      const std::optional<double> back = Read(vl::FormatNumber(d));
      FUZZ_CHECK(back && *back == d);
    }
  }

  if (value && std::isfinite(*value)) {
    const double rounded = std::nearbyint(*value);
    try {
      FUZZ_CHECK(vl::ToInteger16(*value) == rounded);
    } catch (const vl::AppError& e) {
      FUZZ_CHECK(e.Number() == vl::err::Overflow && (rounded < -32768 || rounded > 32767));
    }
  }
  return 0;
}
