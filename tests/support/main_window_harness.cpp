/*
 * Drives Qt widgets as a user would, through QTest key and mouse events rather than direct calls,
 * so focus and shortcuts behave as on a desktop.
 */
#include "main_window_harness.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace vl::test {

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

void TypeAndEnter(QLineEdit* box, const QString& typed) {
  box->setFocus(Qt::OtherFocusReason);
  // The old text is cleared by keys, select all then Backspace, rather than by setting it.
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  TypeText(box, typed);
  QTest::keyClick(box, Qt::Key_Return);
}

void TypeText(QWidget* box, const QString& typed) {
  for (const QChar c : typed) {
    // ASCII goes as an ordinary key click; anything else, e.g. an accented letter, as a key event
    // of unknown key carrying the character as its text.
    if (c.unicode() < 0x80) {
      QTest::keyClick(box, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

void ClickRow(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  // Scrolled into view first, so the centre of the item's rectangle lies inside the viewport.
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QString CurrentText(const QListWidget* list) { return list->currentItem() ? list->currentItem()->text() : QString(); }

QString AddBibleByKeys(QWidget& window, const QString& rowStart) {
  QString chosen;
  // Queued before the keys are pressed, this runs inside the modal dialog's event loop once it has
  // opened, because the clicks below do not return until the dialog closes.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog->objectName() != QLatin1String("frmAddBible")) return;
    auto* modules = dialog->findChild<QListWidget*>(QStringLiteral("lstModules"));
    const auto rows = modules->findItems(rowStart, Qt::MatchStartsWith);
    if (rows.isEmpty()) {
      dialog->close();  // the window's exec() would wait for ever
      return;
    }
    chosen = rows.first()->text();
    modules->setCurrentItem(rows.first());
    QTest::keyClick(modules, Qt::Key_Return);
  });
  QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu || menu->objectName() != QLatin1String("mnuBibles")) return {};
  QTest::keyClick(menu, Qt::Key_A);
  return chosen;
}

}  // namespace vl::test
