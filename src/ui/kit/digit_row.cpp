#include "ui/kit/digit_row.h"

namespace vl {
namespace {

// The scan codes of the keys 1 to 9, then 0.
#if defined(Q_OS_WIN)
constexpr quint32 kDigitOne = 0x02;  // set-1 scan codes
#elif defined(Q_OS_LINUX)
constexpr quint32 kDigitOne = 10;  // evdev key code 2, plus the X offset of 8, on X11 and Wayland alike
#endif

}  // namespace

std::optional<int> DigitRowDigit(const QKeyEvent& key) {
#if defined(Q_OS_WIN) || defined(Q_OS_LINUX)
  const quint32 code = key.nativeScanCode();
  if (code < kDigitOne || code >= kDigitOne + 10) return std::nullopt;
  return static_cast<int>((code - kDigitOne + 1) % 10);
#else
  static_cast<void>(key);
  return std::nullopt;
#endif
}

}  // namespace vl
