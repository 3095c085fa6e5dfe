/*
 * Shows the shortcut sections as a two-level tree: each section title is a bold top-level row
 * spanning both columns, and each key with its command is a child row. The list is read once, in
 * the constructor, so it shows the keys as they stand when the window opens. ShowShortcuts
 * replaces any list still open.
 */
#include "ui/keys/shortcuts_window.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "ui/keys/shortcut_list.h"
#include "ui/kit/app_services.h"
#include "ui/kit/controls.h"

namespace vl {

ShortcutsWindow::ShortcutsWindow(const QWidget& listed, AppServices& services, QWidget* owner)
    : QDialog(owner), services_(services) {
  setObjectName(QStringLiteral("shortcutsWindow"));
  setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
  // The window is deleted on close, so the findChild in ShowShortcuts only ever finds a list that
  // is still open.
  setAttribute(Qt::WA_DeleteOnClose);
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("lstShortcuts"));
  list_->setHeaderLabels({QStringLiteral("Key"), QStringLiteral("Command")});
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* copy = new QAction(QStringLiteral("Copy"), list_);
  copy->setShortcut(QKeySequence::Copy);
  // Ctrl+C acts only while the list has the focus.
  copy->setShortcutContext(Qt::WidgetShortcut);
  list_->addAction(copy);
  connect(copy, &QAction::triggered, this, &ShortcutsWindow::CopySelectedRows);

  // This dialog is already a child of its owner here, so when the listed window is also the owner,
  // the dialog's own Copy key is listed under "Keyboard Shortcuts".
  for (const ShortcutSection& section : ShortcutSections(listed)) {
    auto* heading = new QTreeWidgetItem(list_, {section.title});
    heading->setFirstColumnSpanned(true);
    QFont bold = heading->font(0);
    bold.setBold(true);
    heading->setFont(0, bold);
    for (const ShortcutRow& row : section.rows) new QTreeWidgetItem(heading, {row.key, row.command});
  }
  list_->expandAll();
  list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(buttons);
  resize(520, 560);
}

// One line a row, in the list's order: a window's name, or a key and its
// command apart by a tab.
void ShortcutsWindow::CopySelectedRows() {
  QStringList lines;
  for (QTreeWidgetItemIterator it(list_, QTreeWidgetItemIterator::Selected); *it; ++it) {
    const QTreeWidgetItem* item = *it;
    // Example lines: "Main window" for a heading, "Ctrl+P\tFile › Print…" for a row. The text ends
    // in a newline, and nothing is copied when no row is selected.
    lines << (item->parent() ? item->text(0) + QLatin1Char('\t') + item->text(1) : item->text(0));
  }
  if (!lines.isEmpty()) services_.SetClipboardText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void ShowShortcuts(QWidget& mainWindow, AppServices& services) {
  // Listed afresh each time, so that a key added meanwhile shows; the list
  // before goes at once, not to be listed itself.
  delete mainWindow.findChild<ShortcutsWindow*>(QString(), Qt::FindDirectChildrenOnly);
  ShowModeless(new ShortcutsWindow(mainWindow, services, &mainWindow));
}

}  // namespace vl
