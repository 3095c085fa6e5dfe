// The launcher: what it hands the desktop, and its first-call directory rule.
#include <QtTest>

#include "desktop/CShell.h"
#include "fake_app_services.h"
#include "text/app_error.h"

using namespace vl;
using namespace vl::test;

class ShellLauncherTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A CShell that has never been configured reports an empty working directory, empty parameters
  // and window state 0.
  void neverUsedLauncherStartsEmpty() {
    FakeAppServices services(QStringLiteral("/app"));
    const CShell shell(services);
    QCOMPARE(shell.WorkingDirectory(), QString());
    QCOMPARE(shell.Parameters(), QString());
    QCOMPARE(shell.WindowState(), 0);
  }

  // Each row: the directory written beforehand (empty: none), the files opened
  // in turn, and the calls the desktop must receive.
  void executeHandsOverFileAndDirectory_data() {
    // Each expected call is one string of the form Open|file|parameters|directory|window state, as
    // the fake services record it in documentsOpened.
    QTest::addColumn<QString>("presetDirectory");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("calls");
    const QString web = QStringLiteral("https://versalume.org");
    const QString mail = QStringLiteral("mailto:info@versalume.org");
    // With no directory written, the first Execute makes the opened file itself the working
    // directory, so the mail address shows up twice in its call.
    QTest::newRow("mail fixes the directory")
        << QString() << QStringList{mail} << QStringList{"Open|" + mail + "||" + mail + "|0"};
    // The second Execute keeps the directory that the first call fixed, so the mail call still
    // carries the web address as its directory.
    QTest::newRow("web then mail keeps the web address")
        << QString() << QStringList{web, mail}
        << QStringList{"Open|" + web + "||" + web + "|0", "Open|" + mail + "||" + web + "|0"};
    // A directory written before any Execute is never replaced, so both calls carry /home/reader.
    QTest::newRow("written directory is kept")
        << QStringLiteral("/home/reader") << QStringList{web, mail}
        << QStringList{"Open|" + web + "||/home/reader|0", "Open|" + mail + "||/home/reader|0"};
  }

  void executeHandsOverFileAndDirectory() {
    QFETCH(QString, presetDirectory);
    QFETCH(QStringList, files);
    QFETCH(QStringList, calls);
    FakeAppServices services(QStringLiteral("/app"));
    CShell shell(services);
    if (!presetDirectory.isEmpty()) shell.SetWorkingDirectory(presetDirectory);
    // Execute returns 33 for every file in these rows.
    for (const QString& file : files) QCOMPARE(shell.Execute(file), 33);
    QCOMPARE(services.documentsOpened, calls);
    // Afterwards the directory is the preset one or, without a preset, the first file opened.
    QCOMPARE(shell.WorkingDirectory(), presetDirectory.isEmpty() ? files.first() : presetDirectory);
  }

  void windowStateAndParametersAreHandedOver() {
    FakeAppServices services(QStringLiteral("/app"));
    CShell shell(services);
    // -32768, the lowest signed 16-bit value, is accepted and handed to the desktop unchanged.
    shell.SetWindowState(-32768);
    shell.SetParameters(QStringLiteral("--page 2"));
    shell.Execute(QStringLiteral("notes.txt"));
    QCOMPARE(services.documentsOpened, QStringList{"Open|notes.txt|--page 2|notes.txt|-32768"});
  }

  // Each value lies one step outside the signed 16-bit range, at either end.
  void windowStateOutside16BitsOverflows_data() {
    QTest::addColumn<int>("value");
    QTest::newRow("32768") << 32768;
    QTest::newRow("-32769") << -32769;
  }

  void windowStateOutside16BitsOverflows() {
    QFETCH(int, value);
    FakeAppServices services(QStringLiteral("/app"));
    CShell shell(services);
    // A valid state is set first so that the check after the throw can show the rejected value
    // left it untouched.
    shell.SetWindowState(32767);
    try {
      shell.SetWindowState(value);
      QFAIL("no overflow");
    } catch (const AppError& error) {
      // An out-of-range window state throws AppError number 6.
      QCOMPARE(error.Number(), 6);
    }
    QCOMPARE(shell.WindowState(), 32767);
  }
};

QTEST_MAIN(ShellLauncherTest)
#include "shell_launcher_test.moc"
