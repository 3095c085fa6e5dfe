#include "ui/keys/shortcut_list.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QWidget>

#include "ui/kit/access_keys.h"

namespace vl {
namespace {

// A caption as the user reads it: without its access key's '&' ("&&" is one).
QString Plain(QString caption) {
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return caption;
}

QString AccessKey(const QString& caption) {
  const QChar letter = AccessKeyOf(caption);
  return letter.isNull() ? QString() : QKeySequence(Qt::ALT | Qt::Key(letter.unicode())).toString(QKeySequence::NativeText);
}

void AddActionKeys(std::vector<ShortcutRow>& rows, QSet<const QAction*>& listed, QAction* action,
                   const QString& command) {
  listed.insert(action);
  for (const QKeySequence& key : action->shortcuts()) rows.push_back({key.toString(QKeySequence::NativeText), command});
}

void AddMenu(std::vector<ShortcutRow>& rows, QSet<const QAction*>& listed, QMenu* menu, const QString& path) {
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    const QString command = path + QStringLiteral(" \u203a ") + Plain(action->text());
    if (QMenu* submenu = action->menu()) {
      AddMenu(rows, listed, submenu, command);
      continue;
    }
    AddActionKeys(rows, listed, action, command);
  }
}

}  // namespace

std::vector<ShortcutRow> ShortcutRows(const QWidget& window) {
  std::vector<ShortcutRow> rows;
  QSet<const QAction*> listed;
  std::vector<ShortcutRow> menuKeys;
  if (const QMenuBar* bar = window.findChild<QMenuBar*>()) {
    for (QAction* entry : bar->actions()) {
      QMenu* menu = entry->menu();
      if (!menu) continue;
      const QString title = Plain(entry->text());
      if (const QString key = AccessKey(entry->text()); !key.isEmpty()) menuKeys.push_back({key, title + QStringLiteral(" menu")});
      AddMenu(rows, listed, menu, title);
    }
  }
  // Actions of the window outside its menus, and any a menu has not shown yet.
  for (QAction* action : window.findChildren<QAction*>()) {
    if (!listed.contains(action) && !action->menu() && !action->shortcuts().isEmpty())
      AddActionKeys(rows, listed, action, Plain(action->text()));
  }
  rows.insert(rows.end(), menuKeys.begin(), menuKeys.end());
  // Access keys of the controls: a label's moves to its control, a button's clicks it.
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->buddy() || label->textFormat() == Qt::RichText) continue;
    if (const QString key = AccessKey(label->text()); !key.isEmpty()) rows.push_back({key, Plain(label->text())});
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (const QString key = AccessKey(button->text()); !key.isEmpty()) rows.push_back({key, Plain(button->text())});
  }
  return rows;
}

}  // namespace vl
