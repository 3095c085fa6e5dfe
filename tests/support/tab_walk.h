#pragma once

#include <QApplication>
#include <QtTest>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace vl::test {

// What a Tab walk through a pane's controls meets: each control's object
// name, and kOutside for any control beyond the pane.
inline const QString kOutside = QStringLiteral("(outside the pane)");

// The controls the focus comes to, key after key, from the control focused.
inline QStringList TabWalk(const QWidget& pane, Qt::Key key, int presses) {
  QStringList met;
  for (int i = 0; i < presses; ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) break;
    QTest::keyClick(focus, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    focus = QApplication::focusWidget();
    met << (focus && pane.isAncestorOf(focus) ? focus->objectName() : kOutside);
  }
  return met;
}

// Shift+Tab from the pane's first control leaves the pane; Tab from there
// meets each of controls (object names, in reading order) once and leaves
// the pane again, and Shift+Tab then meets them backwards and leaves.
inline void CheckTabOrder(const QWidget& pane, const QStringList& controls) {
  auto* first = pane.findChild<QWidget*>(controls.first());
  QVERIFY(first);
  first->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), first);
  QCOMPARE(TabWalk(pane, Qt::Key_Backtab, 1), QStringList{kOutside});
  QCOMPARE(TabWalk(pane, Qt::Key_Tab, static_cast<int>(controls.size()) + 1), QStringList(controls) << kOutside);
  QStringList backwards(controls.rbegin(), controls.rend());
  QCOMPARE(TabWalk(pane, Qt::Key_Backtab, static_cast<int>(controls.size()) + 1), backwards << kOutside);
}

}  // namespace vl::test
