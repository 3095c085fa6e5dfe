// The reader's options: two print and end the program before any window is
// made, --bible chooses the Bible the window opens on.
#include <QtTest>
#include <sstream>
#include <vector>

#include "ui/platform/command_line.h"
#include "program_version.h"

using namespace vl;

// Each test builds an argv with the program name first and hands it to HandleCommandLine, with
// string streams standing in for standard output and error so that what is printed can be
// compared.
class CommandLineTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each row gives the arguments after the program name and the status expected back. It also
  // gives the first printed line, the whole error text, and the Bible left in the options.
  void answersItsOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");  // -1: the reader starts
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("bible");  // what the window is asked to open on
    QTest::newRow("none") << QStringList{} << -1 << QString() << QString() << QString();
    QTest::newRow("a Bible") << QStringList{"--bible", "web"} << -1 << QString() << QString() << QStringLiteral("web");
    QTest::newRow("a Bible by its title") << QStringList{"--bible", "World English Bible"} << -1 << QString()
                                          << QString() << QStringLiteral("World English Bible");
    QTest::newRow("a Bible after =") << QStringList{"--bible=/data/bibles/web"} << -1 << QString() << QString()
                                     << QStringLiteral("/data/bibles/web");
    // A --bible with nothing after it fails with status 2. The options then hold no Bible name, or
    // at least nothing but an empty one.
    QTest::newRow("a Bible without its name") << QStringList{"--bible"} << 2 << QString()
                                              << QStringLiteral("versalume: --bible needs the name of a Bible\n"
                                                                "Try 'versalume --help'.\n")
                                              << QString();
    // Only one word is taken after --bible, so the next word counts as an unknown argument. The
    // row also expects no Bible in the options, even though web was read before the error.
    QTest::newRow("more after a Bible") << QStringList{"--bible", "web", "kjv"} << 2 << QString()
                                        << QStringLiteral("versalume: unknown argument 'kjv'\n"
                                                          "Try 'versalume --help'.\n")
                                        << QString();
    // The expected line is built from ProgramVersion, so the row follows whatever version the
    // helper reports.
    QTest::newRow("version") << QStringList{"--version"} << 0 << QStringLiteral("versalume %1\n").arg(vl::test::ProgramVersion()) << QString() << QString();
    QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("Usage: versalume [--help | --version | --bible NAME]\n")
                          << QString() << QString();
    // The short -h must print the same first line as --help.
    QTest::newRow("short help") << QStringList{"-h"} << 0
                                << QStringLiteral("Usage: versalume [--help | --version | --bible NAME]\n") << QString() << QString();
    QTest::newRow("unknown option") << QStringList{"--verbose"} << 2 << QString()
                                    << QStringLiteral("versalume: unknown argument '--verbose'\n"
                                                      "Try 'versalume --help'.\n") << QString();
    QTest::newRow("a file") << QStringList{"notes.txt"} << 2 << QString()
                            << QStringLiteral("versalume: unknown argument 'notes.txt'\n"
                                              "Try 'versalume --help'.\n") << QString();
    // A word after --version still fails with status 2, and nothing is printed to standard output.
    QTest::newRow("more after version") << QStringList{"--version", "extra"} << 2 << QString()
                                        << QStringLiteral("versalume: unknown argument 'extra'\n"
                                                          "Try 'versalume --help'.\n") << QString();
  }

  void answersItsOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, bible);
    // bytes keeps the UTF-8 copies alive for as long as argv points into them.
    std::vector<QByteArray> bytes{QByteArray("versalume")};
    for (const QString& argument : arguments) bytes.push_back(argument.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& b : bytes) argv.push_back(b.constData());
    std::ostringstream printed, errors;
    StartOptions options;

    // A returned value is the status the program ends with; no value means the reader goes on to
    // start.
    const std::optional<int> result =
        HandleCommandLine(static_cast<int>(argv.size()), argv.data(), printed, errors, options);

    QCOMPARE(result.value_or(-1), status);
    // The help is long; its first line is what it promises.
    const QString printedText = QString::fromStdString(printed.str());
    // Only the text up to and including the first newline is compared. With nothing printed,
    // indexOf gives -1 and left(0) yields an empty string, which matches the rows that expect no
    // output.
    QCOMPARE(printedText.left(printedText.indexOf(u'\n') + 1), out);
    QCOMPARE(QString::fromStdString(errors.str()), err);
    // An unset Bible and an empty one both read as the empty string here.
    QCOMPARE(QString::fromStdString(options.bible.value_or("")), bible);
  }

  // The whole help text is searched, not just its first line, for each option and for the files
  // and folders it names.
  void helpNamesTheOptionsAndTheFolders() {
    const char* argv[] = {"versalume", "--help"};
    std::ostringstream printed, errors;
    StartOptions options;
    QCOMPARE(HandleCommandLine(2, argv, printed, errors, options).value_or(-1), 0);
    const QString help = QString::fromStdString(printed.str());
    for (const char* expected : {"--help", "--version", "--bible NAME", "Open in New Window", "bible.dat", "../share/versalume", "setting.bib",
                                 "~/.local/state/versalume", "~/.local/share/versalume/bibles", "Add a Bible"}) {
      // The expected text doubles as the failure message, so a failing run names the missing
      // phrase.
      QVERIFY2(help.contains(QLatin1String(expected)), expected);
    }
  }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
