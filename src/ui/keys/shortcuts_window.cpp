#include "ui/keys/shortcuts_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/keys/shortcut_list.h"
#include "ui/kit/controls.h"

namespace vl {

ShortcutsWindow::ShortcutsWindow(const QWidget& listed, QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("shortcutsWindow"));
  setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
  setAttribute(Qt::WA_DeleteOnClose);
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("lstShortcuts"));
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({QStringLiteral("Key"), QStringLiteral("Command")});
  for (const ShortcutRow& row : ShortcutRows(listed)) new QTreeWidgetItem(list_, {row.key, row.command});
  list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(buttons);
  resize(480, 520);
}

void ShowShortcuts(QWidget& window) {
  // Listed afresh each time, so that a key added meanwhile shows.
  if (auto* open = window.findChild<ShortcutsWindow*>(QString(), Qt::FindDirectChildrenOnly)) open->close();
  ShowModeless(new ShortcutsWindow(window, &window));
}

}  // namespace vl
