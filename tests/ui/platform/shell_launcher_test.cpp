// The launcher: what it hands the desktop, and its first-call directory rule.
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "ui/platform/CShell.h"
#include "ui/platform/qt_app_services.h"
#include "fake_app_services.h"
#include "core/text/app_error.h"

using namespace vl;
using namespace vl::test;

// Most tests use FakeAppServices, which records each desktop call in documentsOpened as verb,
// file, parameters, directory and window state joined by bars. refusedDocuments uses QtAppServices
// itself.
class ShellLauncherTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Before any call, a fresh CShell has an empty working directory, empty parameters and window
  // state 0.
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
    QTest::addColumn<QString>("presetDirectory");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("calls");
    const QString web = QStringLiteral("https://versalume.org");
    const QString mail = QStringLiteral("mailto:info@versalume.org");
    // With no directory written beforehand, the first file executed becomes the working directory,
    // so the mail address is also handed over as its own directory.
    QTest::newRow("mail fixes the directory")
        << QString() << QStringList{mail} << QStringList{"Open|" + mail + "||" + mail + "|0"};
    // The second call still passes the web address as the directory, because the first call fixes
    // the directory and later calls do not change it.
    QTest::newRow("web then mail keeps the web address")
        << QString() << QStringList{web, mail}
        << QStringList{"Open|" + web + "||" + web + "|0", "Open|" + mail + "||" + web + "|0"};
    // A directory written before the first call is never replaced by the file.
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
    // Every Execute is expected to return 33 with the fake services.
    for (const QString& file : files) QCOMPARE(shell.Execute(file), 33);
    QCOMPARE(services.documentsOpened, calls);
    // In the second row, for example, there is no preset and the files are web then mail, so the
    // directory expected is files.first(), the web address.
    QCOMPARE(shell.WorkingDirectory(), presetDirectory.isEmpty() ? files.first() : presetDirectory);
  }

  void windowStateAndParametersAreHandedOver() {
    FakeAppServices services(QStringLiteral("/app"));
    CShell shell(services);
    // -32768 is the lowest value a signed 16-bit number holds, and it must reach the desktop call
    // unchanged.
    shell.SetWindowState(-32768);
    shell.SetParameters(QStringLiteral("--page 2"));
    shell.Execute(QStringLiteral("notes.txt"));
    QCOMPARE(services.documentsOpened, QStringList{"Open|notes.txt|--page 2|notes.txt|-32768"});
  }

  // 32768 and -32769 lie one past each end of the signed 16-bit range, which runs from -32768 to
  // 32767.
  void windowStateOutside16BitsOverflows_data() {
    QTest::addColumn<int>("value");
    QTest::newRow("32768") << 32768;
    QTest::newRow("-32769") << -32769;
  }

  void windowStateOutside16BitsOverflows() {
    QFETCH(int, value);
    FakeAppServices services(QStringLiteral("/app"));
    CShell shell(services);
    // A valid value is set first, so the check after the throw can show that a failed set leaves
    // the old state in place.
    shell.SetWindowState(32767);
    try {
      shell.SetWindowState(value);
      QFAIL("no overflow");
    } catch (const AppError& error) {
      // The AppError raised for the overflow must carry number 6.
      QCOMPARE(error.Number(), 6);
    }
    QCOMPARE(shell.WindowState(), 32767);
  }

  // The real desktop is handed only web and mail addresses and existing
  // documents that are not programs; these are refused before it is asked.
  void refusedDocuments_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("result");
    QTest::newRow("missing file") << QStringLiteral("missing.txt") << 2;
    QTest::newRow("folder") << QStringLiteral(".") << 2;
    // An empty name is refused with the same 2 as a missing file.
    QTest::newRow("empty") << QString() << 2;
    QTest::newRow("program") << QStringLiteral("tool.sh") << 5;
    // A scheme other than web or mail is refused even though the text has the form of an address.
    QTest::newRow("other scheme") << QStringLiteral("javascript:alert(1)") << 2;
    QTest::newRow("web address without host") << QStringLiteral("https://") << 2;
    QTest::newRow("shell text") << QStringLiteral("notes.txt; rm -rf ~") << 2;
  }

  void refusedDocuments() {
    QFETCH(QString, file);
    QFETCH(int, result);
    // tool.sh gets the owner's execute bit so that it counts as a program. notes.txt is created
    // empty so that a file of that name exists, and only the text appended to it makes the
    // shell-text row fail.
    QTemporaryDir dir;
    QFile tool(dir.filePath(QStringLiteral("tool.sh")));
    QVERIFY(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\n");
    tool.close();
    QVERIFY(tool.setPermissions(tool.permissions() | QFile::ExeOwner));
    QFile notes(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    QtAppServices services;
    // The temporary folder is passed as the directory, so relative names such as tool.sh and . are
    // looked up inside it.
    QCOMPARE(services.OpenDocument(QStringLiteral("Open"), file, QString(), dir.path(), 0), result);
  }
};

QTEST_MAIN(ShellLauncherTest)
#include "shell_launcher_test.moc"
