// Files that are not what they should be: a session file that is huge, a
// pipe or a device, and verse text holding NUL bytes. The window opens,
// closes, and keeps the user's files as they were.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "ui/kit/qt_text.h"
#include "main_window_harness.h"

using namespace vl;
using namespace vl::test;

namespace {

enum class SessionKind { Sparse, LinkToDevZero, Pipe };

constexpr std::uintmax_t kTwoGigabytes = 2ull << 30;

void MakeSessionFile(SessionKind kind, const std::string& path) {
  switch (kind) {
    case SessionKind::Sparse:
      std::filesystem::resize_file(path, kTwoGigabytes);
      break;
    case SessionKind::LinkToDevZero:
      std::filesystem::create_symlink("/dev/zero", path);
      break;
    case SessionKind::Pipe:
      if (::mkfifo(path.c_str(), 0600) != 0) qFatal("no pipe");
      break;
  }
}

}  // namespace

Q_DECLARE_METATYPE(SessionKind)

class HostileFilesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void sessionFileOfAnyKindLetsTheWindowOpenAndClose_data() {
    QTest::addColumn<SessionKind>("kind");
    QTest::addColumn<bool>("refused");
    QTest::newRow("2 GB sparse file") << SessionKind::Sparse << false;
    QTest::newRow("link to /dev/zero") << SessionKind::LinkToDevZero << true;
    QTest::newRow("pipe") << SessionKind::Pipe << true;
  }
  // Start and close each finish; a pipe or device is named once and left
  // alone, and a huge file gets its 15 bytes and keeps its holes.
  void sessionFileOfAnyKindLetsTheWindowOpenAndClose() {
    QFETCH(SessionKind, kind);
    QFETCH(bool, refused);
    DataFolder data;
    if (kind == SessionKind::Sparse) data.Write(QStringLiteral("setting.bib"), QByteArray(15, '\0'));
    const std::string path = PathFromQString(data.File(QStringLiteral("setting.bib")));
    MakeSessionFile(kind, path);
    const auto type = std::filesystem::symlink_status(path).type();
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    QCOMPARE(reader.Child<QLabel>("lblBook")->text(), QStringLiteral("Genesis 1"));
    const QStringList expected =
        refused ? QStringList{QStringLiteral("Error 75: Not a file but a device, pipe or socket: ") + PathToQString(path)}
                : QStringList{};
    QCOMPARE(reader.services.messages, expected);
    reader.window.close();
    QCOMPARE(reader.services.messages, expected);
    QCOMPARE(std::filesystem::symlink_status(path).type(), type);
    QVERIFY(!std::filesystem::exists(path + ".new"));
    if (kind == SessionKind::Sparse) {
      QCOMPARE(std::filesystem::file_size(path), kTwoGigabytes);
      struct stat info {};
      QCOMPARE(::stat(path.c_str(), &info), 0);
      QVERIFY2(info.st_blocks * 512 < (1 << 20), "closing filled the file's holes");
    }
  }

  // A NUL in a verse is a blank in the view and in whatever is copied.
  void nulBytesInVerseTextNeverReachTheClipboard() {
    DataFolder data;
    data.Write(QStringLiteral("ot/Genesis.txt"), QByteArray("CHAPTER 1\r\n1 In the\0beginning.\r\n", 32));
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    QTest::keyClick(reader.Child<QLineEdit>("txtQuery"), Qt::Key_C, Qt::AltModifier);
    QVERIFY2(!reader.services.clipboard.contains(QChar(0)), qPrintable(reader.services.clipboard));
    QVERIFY2(reader.services.clipboard.contains(QStringLiteral("1 In the beginning.")),
             qPrintable(reader.services.clipboard));
    reader.services.clipboard.clear();
    reader.View()->setFocus();
    reader.View()->selectAll();
    QTest::keyClick(reader.View(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY2(reader.services.clipboard.contains(QStringLiteral("1 In the beginning.")),
             qPrintable(reader.services.clipboard));
    QVERIFY(!reader.services.clipboard.contains(QChar(0)));
  }
};

QTEST_MAIN(HostileFilesTest)
#include "hostile_files_test.moc"
