// The keyboard-and-focus layer on a small window of its own: captions'
// access keys, letters that several controls share, and the key preview.
#include <QLabel>
#include <QLineEdit>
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
};

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
