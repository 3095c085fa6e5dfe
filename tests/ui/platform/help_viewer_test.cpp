// The help viewer and where the Help menu finds the help file.
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/platform/help_file.h"
#include "ui/platform/help_viewer.h"
#include "fake_app_services.h"

using namespace vl;
using namespace vl::test;

namespace {

// Paragraphs enough to make the page scroll.
QByteArray Lines(const QByteArray& word) {
  QByteArray lines;
  for (int i = 0; i < 200; ++i) lines += "<p>" + word + " " + QByteArray::number(i) + "</p>";
  return lines;
}

bool WriteHelpFile(QFile& file, const QByteArray& page) {
  if (!file.open(QIODevice::WriteOnly)) return false;
  const bool written = file.write(page) == page.size();
  file.close();
  return written;
}

}  // namespace

class HelpViewerTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void helpFileLiesInTheApplicationFolder() {
    FakeAppServices services(QStringLiteral("/opt/versalume"));
    QCOMPARE(HelpFilePath(services), QStringLiteral("/opt/versalume/BIBLE.HLP"));
    FakeAppServices atRoot(QStringLiteral("/"));
    QCOMPARE(HelpFilePath(atRoot), QStringLiteral("/BIBLE.HLP"));
  }

  void showsTheFileFromTheTop() {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("BIBLE.HLP")));
    QVERIFY(WriteHelpFile(file, "<h1>Contents</h1><p>Choose a chapter from the lists.</p>" + Lines("line")));

    HelpViewer viewer;
    viewer.show();
    // The name is matched without regard to letter case, as every data file.
    viewer.OpenContents(dir.filePath(QStringLiteral("bible.hlp")));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Versalume Help"));
    QVERIFY(viewer.toPlainText().startsWith(QStringLiteral("Contents\nChoose a chapter from the lists.")));
    // Opened again after reading further down, it is back at the contents.
    QScrollBar* bar = viewer.verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    viewer.OpenContents(file.fileName());
    QCOMPARE(bar->value(), 0);
  }

  // A link followed by Tab and Enter; Alt+Left and Backspace go back to where
  // the reader was, Alt+Right forward again; Esc closes the viewer.
  void keysGoBackForwardAndClose() {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("BIBLE.HLP")));
    QVERIFY(WriteHelpFile(file, "<h1>Contents</h1><p><a href=\"#view\">The View menu</a></p>" + Lines("line") +
                                    "<h2><a name=\"view\"></a>The View menu</h2>" + Lines("more")));

    HelpViewer viewer;
    viewer.show();
    viewer.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    viewer.OpenContents(file.fileName());
    QScrollBar* bar = viewer.verticalScrollBar();
    QTest::keyClick(&viewer, Qt::Key_Tab);
    QTest::keyClick(&viewer, Qt::Key_Return);
    const int section = bar->value();
    QVERIFY(section > 0);
    QTest::keyClick(&viewer, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(&viewer, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(bar->value(), section);
    QTest::keyClick(&viewer, Qt::Key_Backspace);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(&viewer, Qt::Key_Backspace);  // nothing further back
    QCOMPARE(bar->value(), 0);
    QVERIFY(viewer.toPlainText().startsWith(QStringLiteral("Contents")));
    QTest::keyClick(&viewer, Qt::Key_Escape);
    QVERIFY(!viewer.isVisible());
  }

  void missingFileIsReportedInItsPage() {
    QTemporaryDir dir;
    HelpViewer viewer;
    viewer.OpenContents(dir.filePath(QStringLiteral("BIBLE.HLP")));
    const QString text = viewer.toPlainText();
    QVERIFY2(text.contains(QStringLiteral("could not be opened")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Error 53: File not found")), qPrintable(text));
  }

  // The help file the build puts beside the program opens with its contents.
  void shippedHelpFileOpens() {
    HelpViewer viewer;
    viewer.OpenContents(QStringLiteral(VERSALUME_HELP_FILE));
    QVERIFY(viewer.toPlainText().contains(QStringLiteral("Contents")));
    QVERIFY(!viewer.toPlainText().contains(QStringLiteral("could not be opened")));
  }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
