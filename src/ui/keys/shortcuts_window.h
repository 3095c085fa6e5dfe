#pragma once

#include <QDialog>

class QTreeWidget;

namespace vl {

// Help › Keyboard Shortcuts: every key of a window, as the window itself
// holds them at the moment the list opens.
class ShortcutsWindow : public QDialog {
  Q_OBJECT

 public:
  ShortcutsWindow(const QWidget& listed, QWidget* owner);

 private:
  QTreeWidget* list_;
};

// Shows the list of a window's keys, owned by it; one at a time.
void ShowShortcuts(QWidget& window);

}  // namespace vl
