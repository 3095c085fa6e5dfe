// Window routines of the application utilities.
#include <QtTest>

#include "ui/platform/window_utilities.h"

using namespace vl;

// Real widgets and the event loop are used; KeepOnTop and WaitSeconds are checked through window
// flags, geometry and queued calls.
class WindowUtilitiesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void keepOnTopTogglesAndKeepsGeometry() {
    QWidget window;
    window.setGeometry(120, 90, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.geometry();

    // Changing a widget's window flags can hide it or move it, so visibility and geometry are
    // checked after each toggle.
    KeepOnTop(&window);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), before);

    // Passing false takes the stay-on-top flag away again.
    KeepOnTop(&window, false);
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), before);
  }

  // A wait of nothing lets no event run: a queued call stays queued.
  void waitOfNothingReturnsAtOnce_data() {
    QTest::addColumn<double>("seconds");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -2.5;
  }

  void waitOfNothingReturnsAtOnce() {
    QFETCH(double, seconds);
    bool ran = false;
    // A queued call runs only when events are processed, so ran shows whether WaitSeconds gave the
    // event loop a turn.
    QMetaObject::invokeMethod(this, [&] { ran = true; }, Qt::QueuedConnection);
    WaitSeconds(seconds);
    QVERIFY(!ran);
    QCoreApplication::processEvents();
    QVERIFY(ran);
  }

  void waitLetsEventsRun() {
    bool ran = false;
    QMetaObject::invokeMethod(this, [&] { ran = true; }, Qt::QueuedConnection);
    // 50 ms is enough for a pass of the loop to run the queued call.
    WaitSeconds(0.05);
    QVERIFY(ran);
  }
};

QTEST_MAIN(WindowUtilitiesTest)
#include "window_utilities_test.moc"
