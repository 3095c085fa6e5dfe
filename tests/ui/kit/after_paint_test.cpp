// Work put off until a widget has painted runs after that paint, and runs
// anyway when no paint comes.
#include <QtTest>
#include <QWidget>
#include <vector>

#include "ui/kit/after_paint.h"

using namespace vl;

namespace {

// Records the order of its paints among the actions run.
class PaintLog : public QWidget {
 public:
  explicit PaintLog(std::vector<QString>& log) : log_(log) { resize(100, 100); }

 protected:
  void paintEvent(QPaintEvent*) override { log_.push_back(QStringLiteral("paint")); }

 private:
  std::vector<QString>& log_;
};

}  // namespace

class AfterPaintTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void runsAfterTheNextPaint() {
    std::vector<QString> log;
    PaintLog widget(log);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTRY_VERIFY(!log.empty());
    log.clear();
    widget.update();
    RunAfterNextPaint(widget, [&] { log.push_back(QStringLiteral("action")); });
    QVERIFY(log.empty());  // never before the loop turns
    QTRY_COMPARE(log, (std::vector<QString>{QStringLiteral("paint"), QStringLiteral("action")}));
  }

  void runsWhenNoPaintComes_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("hidden: on the next turn of the loop") << false;
    QTest::newRow("shown, nothing to repaint: after a short while") << true;
  }
  void runsWhenNoPaintComes() {
    QFETCH(bool, shown);
    std::vector<QString> log;
    PaintLog widget(log);
    if (shown) {
      widget.show();
      QVERIFY(QTest::qWaitForWindowExposed(&widget));
      QTRY_VERIFY(!log.empty());
    }
    log.clear();
    int runs = 0;
    RunAfterNextPaint(widget, [&] { ++runs; });
    QTRY_COMPARE(runs, 1);
    QTest::qWait(300);  // a paint coming late does not run it again
    widget.update();
    QTest::qWait(50);
    QCOMPARE(runs, 1);
  }
};

QTEST_MAIN(AfterPaintTest)
#include "after_paint_test.moc"
