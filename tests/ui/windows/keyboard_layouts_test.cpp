// Every shortcut the main window's menus show, typed as a US and a German
// keyboard type it: with Shift where the layout needs Shift for the
// character (a US "+" is Shift and "=", a German "=" is Shift and "0").

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include "main_window_harness.h"

using vl::test::MainWindowHarness;

namespace {

struct KeyboardLayout {
  const char* name;
  QString shifted;  // the characters this layout types with Shift
};

const KeyboardLayout kLayouts[] = {
    {"US", QStringLiteral("~!@#$%^&*()_+{}|:\"<>?")},
    {"German", QString::fromUtf8("\u00B0!\"\u00A7$%&/()=?`*'>;:_")},
};

// The key event a user of the layout makes for the combination.
QKeyCombination AsTyped(const KeyboardLayout& layout, QKeyCombination shortcut) {
  const int key = shortcut.key();
  const bool needsShift = key <= 0xFFFF && layout.shifted.contains(QChar(key));
  return QKeyCombination(shortcut.keyboardModifiers() | (needsShift ? Qt::ShiftModifier : Qt::NoModifier),
                         shortcut.key());
}

// Every entry of every menu of the menu bar that shows a shortcut.
QList<QAction*> MenuShortcuts(const QMainWindow& window) {
  QList<QAction*> found;
  for (const QAction* title : window.menuBar()->actions()) {
    if (!title->menu()) continue;
    for (QAction* entry : title->menu()->actions()) {
      if (!entry->shortcut().isEmpty()) found << entry;
    }
  }
  return found;
}

}  // namespace

class KeyboardLayoutsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void everyMenuShortcutWorksAsTyped_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("focus");
    for (int i = 0; i < int(std::size(kLayouts)); ++i) {
      for (const char* focus : {"RTFPassage", "txtReference"}) {
        QTest::addRow("%s, focus in %s", kLayouts[i].name, focus) << i << QString::fromLatin1(focus);
      }
    }
  }

  void everyMenuShortcutWorksAsTyped() {
    QFETCH(int, layout);
    QFETCH(QString, focus);
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    const QList<QAction*> entries = MenuShortcuts(h.window);
    QVERIFY(entries.size() >= 10);
    // A command that opens a modal dialog (Print, Export as PDF) has run
    // once the dialog is up; closing it lets the next key come.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(20);
    for (QAction* entry : entries) {
      // Open Chapter acts on the passage view's result line only.
      if (entry->shortcutContext() == Qt::WidgetShortcut && focus != QLatin1String("RTFPassage")) continue;
      // Exit closes the window; Ctrl+Q has a test of its own.
      if (entry->objectName() == QLatin1String("mnuFileExit")) continue;
      for (const QKeySequence& shortcut : entry->shortcuts()) {
        auto* target = h.Child<QWidget>(focus.toLatin1().constData());
        target->setFocus(Qt::OtherFocusReason);
        QSignalSpy triggered(entry, &QAction::triggered);
        const QKeyCombination typed = AsTyped(kLayouts[layout], shortcut[0]);
        QTest::keyClick(target, typed.key(), typed.keyboardModifiers());
        QVERIFY2(triggered.count() == 1, qPrintable(QStringLiteral("%1 typed as %2 ran %3 times")
                                                        .arg(entry->objectName(),
                                                             QKeySequence(typed).toString())
                                                        .arg(triggered.count())));
        // Another window (a dictionary, the options) may have come up.
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
      }
    }
  }

  // The plus key of a US keyboard zooms in from the reference box as well,
  // and types nothing there.
  void ctrlShiftEqualsZoomsInOnAUSKeyboard() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    const double before = h.View()->font().pointSizeF();
    h.Reference()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(h.Reference(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(h.View()->font().pointSizeF() > before);
    QCOMPARE(h.Reference()->text(), QString());
    // Shift with a letter is another combination, not Ctrl+B.
    QSignalSpy bookName(h.Action("mnuEditCopyBookName"), &QAction::triggered);
    QTest::keyClick(h.Reference(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(bookName.count(), 0);
  }
};

QTEST_MAIN(KeyboardLayoutsTest)
#include "keyboard_layouts_test.moc"
