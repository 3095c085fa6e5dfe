#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace vl {

struct ShortcutRow {
  QString key;      // as the desktop writes it: "Ctrl+P", "Alt+F"
  QString command;  // "File › Print…", "KeyWord:", "Help"
};

// The keys that act in one place: the main window, a pane beside the
// passage, or another window of the program.
struct ShortcutSection {
  QString title;  // "Main window", "Bookmarks pane", "Dictionary"
  std::vector<ShortcutRow> rows;
};

// Every key of the program's windows, read from the windows themselves so
// that the list never goes stale, each under the place it acts in: the main
// window first, then each of its panes, then each other window it owns
// (those opened so far). A place's rows are the keys of its actions (menu
// commands first, by menu, then its own), the access keys of its menus, the
// keys it told of (KeyNote), and the access keys of its labelled controls
// and buttons. Places without a key are left out.
std::vector<ShortcutSection> ShortcutSections(const QWidget& mainWindow);

}  // namespace vl
