/*
 * Adds a pane's command to the Edit menu, owned by the given object, with a key that works
 * anywhere in the window.
 */
#include "ui/kit/pane_menus.h"

#include <QAction>
#include <QMenu>

namespace vl {

QAction& PaneMenus::AddEditItem(const char* objectName, const QString& caption, const QKeySequence& key,
                                QObject* owner) {
  auto* item = new QAction(caption, owner);
  item->setObjectName(QLatin1String(objectName));
  item->setShortcut(key);
  item->setShortcutContext(Qt::WindowShortcut);
  // A null before_ appends the item at the menu's end.
  edit_.insertAction(before_, item);
  return *item;
}

}  // namespace vl
