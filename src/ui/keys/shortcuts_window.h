#pragma once

#include <QDialog>

class QTreeWidget;

namespace vl {

class AppServices;

// Help › Keyboard Shortcuts: every key of the program's windows, as they
// hold them at the moment the list opens, each window's under its name.
// Ctrl+C copies the rows selected (Ctrl+A selects them all).
class ShortcutsWindow : public QDialog {
  Q_OBJECT

 public:
  ShortcutsWindow(const QWidget& listed, AppServices& services, QWidget* owner);

 private:
  void CopySelectedRows();

  AppServices& services_;
  QTreeWidget* list_;
};

// Shows the list of the keys of a main window and the windows it owns,
// owned by it; one at a time.
void ShowShortcuts(QWidget& mainWindow, AppServices& services);

}  // namespace vl
