#pragma once

#include <QString>

class QWidget;

namespace vl {

// A message box with an OK button only, no icon, titled "Versalume", over
// owner. When it closes, the window that showed it is active again with
// the focus where it was, whether a window manager would have chosen
// another window or there is none to choose.
void ShowMessageBox(QWidget* owner, const QString& text);

}  // namespace vl
