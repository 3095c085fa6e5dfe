// Each window's icon: the program's own for the main window and the task
// bar, one of their own for the two dictionaries.
#include <QImage>
#include <QtTest>

#include "ui/platform/app_icons.h"
#include "ui/windows/frmBibleNames.h"
#include "ui/windows/frmDictionary.h"
#include "main_window_harness.h"

using namespace vl;
using namespace vl::test;

namespace {

// Renders the icon at size by size pixels and converts it to a QImage, so two icons can be
// compared pixel by pixel with QImage equality rather than as QIcon objects; the default size is
// 32.
QImage Picture(const QIcon& icon, int size = 32) { return icon.pixmap(size, size).toImage(); }

template <typename Window>
Window* OpenedWindow(MainWindowHarness& reader, const char* action) {
  // Triggers the menu action named by its object name, then takes the first child of type Window
  // under the main window; the result is null if the action made no such window, which the caller
  // checks.
  reader.Action(action)->trigger();
  return reader.window.findChild<Window*>();
}

}  // namespace

class WindowIconsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void everyIconIsDrawnAtEverySize_data() {
    QTest::addColumn<QIcon>("icon");
    QTest::newRow("program") << ProgramIcon();
    QTest::newRow("word dictionary") << WordDictionaryIcon();
    QTest::newRow("names dictionary") << NamesDictionaryIcon();
  }

  void everyIconIsDrawnAtEverySize() {
    QFETCH(QIcon, icon);
    // At 16 the pixels checked are (0,0) and (8,8); at 256 they are (0,0) and (128,128).
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
      const QImage picture = Picture(icon, size);
      QCOMPARE(picture.size(), QSize(size, size));
      // Drawn, not blank: the corners are clear and the middle is not.
      QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
      QCOMPARE(qAlpha(picture.pixel(size / 2, size / 2)), 255);
    }
  }

  void eachWindowShowsItsOwnIcon() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    // Both sides go through Picture at 32 pixels, so the comparison is of drawn images.
    QCOMPARE(Picture(reader.window.windowIcon()), Picture(ProgramIcon()));

    auto* words = OpenedWindow<frmDictionary>(reader, "mnuReferencesDictionary");
    auto* names = OpenedWindow<frmBibleNames>(reader, "mnuReferencesNamesDictionary");
    QVERIFY(words && names);
    QCOMPARE(Picture(words->windowIcon()), Picture(WordDictionaryIcon()));
    QCOMPARE(Picture(names->windowIcon()), Picture(NamesDictionaryIcon()));
    // Each pair of the three windows is checked, so no two of them may share an icon.
    QVERIFY(Picture(words->windowIcon()) != Picture(reader.window.windowIcon()));
    QVERIFY(Picture(names->windowIcon()) != Picture(reader.window.windowIcon()));
    QVERIFY(Picture(names->windowIcon()) != Picture(words->windowIcon()));
  }
};

QTEST_MAIN(WindowIconsTest)
#include "window_icons_test.moc"
