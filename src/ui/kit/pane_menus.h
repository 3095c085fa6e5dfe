#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QObject;

namespace vl {

// Where the commands a pane brings join the main window: its Edit menu and
// the passage view's context menu. They act whether or not the pane is open.
class PaneMenus {
 public:
  // A pane's Edit items go before `before` (at the end when null).
  PaneMenus(QMenu& edit, QAction* before) : edit_(edit), before_(before) {}

  // An Edit item with its key, active while the window is.
  QAction& AddEditItem(const char* objectName, const QString& caption, const QKeySequence& key, QObject* owner);

 private:
  QMenu& edit_;
  QAction* before_;
};

}  // namespace vl
