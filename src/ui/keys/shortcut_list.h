#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace vl {

struct ShortcutRow {
  QString key;      // as the desktop writes it: "Ctrl+P", "Alt+F"
  QString command;  // "File › Print…", "KeyWord:", "Help"
};

// Every key of a window, read from the window itself so that the list never
// goes stale: the keys of its actions (menu commands first, by menu, then the
// window's own), the access keys of its menus, and those of its labelled
// controls and buttons.
std::vector<ShortcutRow> ShortcutRows(const QWidget& window);

}  // namespace vl
