// The main window's place and size from one start to the next, and the
// smallest size it can be given: maximised and un-maximised across a
// restart, damaged settings, and a window made as small as it goes.

#include <QDockWidget>
#include <QFrame>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>

#include "main_window_harness.h"
#include "ui/kit/controls.h"

using vl::test::MainWindowHarness;

namespace {

// File › Exit by its keys.
bool ExitByKeys(vl::frmMain& window) {
  QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  QTest::keyClick(menu, Qt::Key_X);
  return !window.isVisible();
}

// The next start of the program for the same user.
using NextStart = vl::test::MainWindowOn<vl::test::FakeAppServices&>;

// Every control of the bottom frame whole inside its border, the frame
// inside the window, and the lists showing rows.
void CheckEveryControlShows(const MainWindowHarness& h, const vl::frmMain& window) {
  auto* frame = window.findChild<QFrame*>(QStringLiteral("Frame1"));
  QVERIFY(frame->geometry().right() < window.centralWidget()->width());
  for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QVERIFY2(frame->contentsRect().contains(control->geometry()), qPrintable(control->objectName()));
  }
  const QListWidget* books = window.findChild<QListWidget*>(QStringLiteral("lstBooks"));
  QVERIFY2(books->height() >= 4 * books->sizeHintForRow(0),
           qPrintable(QStringLiteral("%1 rows of %2 in %3, client %4, frame at %5")
                          .arg(books->height())
                          .arg(books->sizeHintForRow(0))
                          .arg(books->height())
                          .arg(window.centralWidget()->height())
                          .arg(frame->y())));
  QVERIFY(h.View()->width() > 0);
}

}  // namespace

class WindowGeometryTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Start at the normal size, maximise, leave; the next start opens
  // maximised and un-maximises to the size the user had, which is kept.
  void unmaximisingAfterARestartGivesTheSizeBack() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    const QSize normal = h.window.size();
    h.window.showMaximized();
    QTRY_VERIFY(h.window.isMaximized());
    QVERIFY(ExitByKeys(h.window));

    NextStart next(h.services);
    QVERIFY(next.Start());
    QTRY_VERIFY(next.window.isMaximized());
    next.window.showNormal();
    QTRY_VERIFY(!next.window.isMaximized());
    QTRY_COMPARE(next.window.size(), normal);
    QVERIFY(ExitByKeys(next.window));

    // Left un-maximised, it opens so.
    NextStart third(h.services);
    QVERIFY(third.Start());
    QVERIFY(!third.window.isMaximized());
    QCOMPARE(third.window.size(), normal);
  }

  // A kept geometry that does not fit the screen or the window's smallest
  // size is not given back: the window opens at the size it opens with the
  // first time, and closing keeps that.
  void aGeometryThatDoesNotFitGivesTheOpeningSize_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("kept");
    const QString normal = QStringLiteral("MainWindow/NormalGeometry");
    QTest::newRow("266 by 18") << normal << QVariant(QRect(10, 10, 266, 18));
    QTest::newRow("empty") << normal << QVariant(QRect(10, 10, 0, 0));
    QTest::newRow("far off the screen") << normal << QVariant(QRect(40000, 40000, 700, 500));
    QTest::newRow("larger than the screen") << normal << QVariant(QRect(0, 0, 20000, 15000));
    QTest::newRow("not a rectangle") << normal << QVariant(QStringLiteral("garbage"));
    // What earlier versions kept: the whole geometry in one block.
    QWidget tiny;
    tiny.setGeometry(10, 10, 266, 18);
    QTest::newRow("an earlier version's 266 by 18") << QStringLiteral("MainWindow/Geometry")
                                                    << QVariant(tiny.saveGeometry());
  }

  void aGeometryThatDoesNotFitGivesTheOpeningSize() {
    QFETCH(QString, key);
    QFETCH(QVariant, kept);
    MainWindowHarness first;
    QVERIFY(first.ShowActive());
    const QSize opening = first.window.size();
    QVERIFY(ExitByKeys(first.window));
    {
      QSettings settings(first.services.settingsFile, QSettings::IniFormat);
      settings.remove(QStringLiteral("MainWindow"));
      settings.setValue(key, kept);
    }

    NextStart next(first.services);
    QVERIFY(next.Start());
    QCOMPARE(next.window.size(), opening);
    QVERIFY(next.window.menuBar()->isVisible());
    QVERIFY(ExitByKeys(next.window));
    const QRect saved = QSettings(first.services.settingsFile, QSettings::IniFormat)
                            .value(QStringLiteral("MainWindow/NormalGeometry"))
                            .toRect();
    QCOMPARE(saved.size(), opening);
  }

  // Made as small as it goes, the window keeps every control in sight, and
  // its layout is what the rules give at that size.
  // A layout kept by an earlier version, which knew the Word Study pane by
  // another name, opens the same panes.
  void panesOpenAsAnEarlierVersionLeftThem() {
    MainWindowHarness first;
    QVERIFY(first.ShowActive());
    QVERIFY(ExitByKeys(first.window));
    QByteArray kept;
    {
      QMainWindow earlier;
      earlier.setCentralWidget(new QWidget);
      for (const char* name : {"Bookmarks", "Note", "Parallel", "paneWordStudy", "Commentary"}) {
        auto* dock = new QDockWidget(QLatin1String(name), &earlier);
        dock->setObjectName(QLatin1String(name));
        earlier.addDockWidget(Qt::RightDockWidgetArea, dock);
      }
      earlier.show();
      QVERIFY(QTest::qWaitForWindowExposed(&earlier));
      for (const char* name : {"Bookmarks", "Note", "Commentary"}) earlier.findChild<QDockWidget*>(QLatin1String(name))->hide();
      kept = earlier.saveState();
    }
    QSettings(first.services.settingsFile, QSettings::IniFormat).setValue(QStringLiteral("MainWindow/Panes"), kept);

    NextStart next(first.services);
    QVERIFY(next.Start());
    QTRY_VERIFY(next.Child<QDockWidget>("WordStudy")->isVisible());
    QVERIFY(next.Child<QDockWidget>("Parallel")->isVisible());
    QVERIFY(!next.Child<QDockWidget>("Note")->isVisible());
    QVERIFY(!next.Child<QDockWidget>("Commentary")->isVisible());
  }

  void theSmallestWindowShowsEveryControl() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.window.resize(100, 60);
    QTest::qWait(20);
    QVERIFY(h.window.width() > 100 && h.window.height() > 60);
    CheckEveryControlShows(h, h.window);
    const int outerWidth = vl::PixelsToTwips(h.window.centralWidget()->width()) + 90;
    QCOMPARE(h.View()->width(), vl::TwipsToPixels(outerWidth - 2655 - 150));
    QVERIFY(outerWidth > 3125);  // the layout's own snap to 4080 twips never comes into play
  }
};

QTEST_MAIN(WindowGeometryTest)
#include "window_geometry_test.moc"
