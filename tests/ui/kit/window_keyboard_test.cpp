// The keyboard-and-focus layer on a small window of its own: captions'
// access keys, letters that several controls share, and the key preview.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "ui/kit/access_keys.h"
#include "ui/kit/window_keyboard.h"

using namespace vl;

class WindowKeyboardTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void accessKeyOfACaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    QTest::newRow("first letter") << "&Copy" << "C";
    QTest::newRow("inside") << "Refere&nces" << "N";
    QTest::newRow("lower case is upper-cased") << "Copy &passage" << "P";
    QTest::newRow("doubled ampersand is a plain one") << "A&&B" << "";
    QTest::newRow("after a doubled ampersand") << "A&&&B" << "B";
    QTest::newRow("ampersand at the end") << "Save &" << "";
    QTest::newRow("digit") << "Chapter &1" << "1";
    QTest::newRow("none") << "Get it" << "";
  }

  void accessKeyOfACaption() {
    QFETCH(QString, caption);
    QFETCH(QString, key);
    const QChar found = AccessKeyOf(caption);
    QCOMPARE(found.isNull() ? QString() : QString(found), key);
  }

  // Two controls with one letter: the focus goes from one to the other and
  // nothing is clicked; a letter nobody has types nothing.
  void sharedLetterMovesTheFocusInTurn() {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("&Name"), &window);
    auto* box = new QLineEdit(&window);
    label->setBuddy(box);
    auto* button = new QPushButton(QStringLiteral("&Next"), &window);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    new WindowKeyboard(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();

    QTest::keyClick(box, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(clicks, 0);
    QTest::keyClick(box, Qt::Key_Z, Qt::AltModifier);
    QCOMPARE(box->text(), QString());
    QCOMPARE(QApplication::focusWidget(), box);
  }

  // The preview sees the key first; a key it acts on goes no further.
  void keyPreviewComesFirst() {
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* keyboard = new WindowKeyboard(&window);
    QStringList seen;
    keyboard->SetKeyPreview([&seen](const QKeyEvent& key) {
      seen << key.text();
      return key.key() == Qt::Key_X;
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("axb"));
    QCOMPARE(seen, (QStringList{"a", "x", "b"}));
    QCOMPARE(box->text(), QStringLiteral("ab"));
  }

  // Ctrl+Shift+2 on an item of a submenu of the menu bar: the key is the
  // window's own, whether it arrives as the digit or as the character the
  // layout gives that key with Shift ('@' here, as X11 reports it, with the
  // key's scan code). A key the window does not own is swallowed.
  void digitShortcutsOfSubmenusAreTheWindowsOwn_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<bool>("own");
    QTest::newRow("as the digit") << int(Qt::Key_2) << quint32(0) << true;
#ifdef Q_OS_LINUX
    QTest::newRow("as the shifted character") << int(Qt::Key_At) << quint32(11) << true;
    QTest::newRow("another key's character") << int(Qt::Key_At) << quint32(12) << false;
#endif
    QTest::newRow("no key's place") << int(Qt::Key_At) << quint32(0) << false;
  }
  void digitShortcutsOfSubmenusAreTheWindowsOwn() {
    QFETCH(int, key);
    QFETCH(quint32, scanCode);
    QFETCH(bool, own);
    QMainWindow window;
    auto* box = new QLineEdit(&window);
    window.setCentralWidget(box);
    QMenu* submenu = window.menuBar()->addMenu(QStringLiteral("&Edit"))->addMenu(QStringLiteral("&Highlight"));
    QAction* green = submenu->addAction(QStringLiteral("&2 Green"));
    green->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_2));
    new WindowKeyboard(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();

    QKeyEvent override(QEvent::ShortcutOverride, key, Qt::ControlModifier | Qt::ShiftModifier, scanCode, 0, 0,
                       key == Qt::Key_At ? QStringLiteral("@") : QString());
    override.setAccepted(false);
    QApplication::sendEvent(box, &override);
    // Left unaccepted, the shortcut map goes on to run the item.
    QCOMPARE(!override.isAccepted(), own);
  }
};

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
