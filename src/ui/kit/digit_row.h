#pragma once

#include <QKeyEvent>
#include <optional>

namespace vl {

// The digit whose key on the keyboard's top row was pressed, read from the
// key's place (its scan code), not the character it typed: with Shift held
// the 2 key types '@' or '"' as the layout has it, and Ctrl+Shift+2 must
// still be Ctrl+Shift+2. None for any other key, or where the desktop does
// not say.
std::optional<int> DigitRowDigit(const QKeyEvent& key);

}  // namespace vl
