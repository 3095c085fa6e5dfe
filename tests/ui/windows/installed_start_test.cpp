// Start-up of an installed copy: the catalogue beside the program or in the
// installed data folder, the session file in the user's state folder, and
// one running copy per user and Bible.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "core/session/session_location.h"
#include "core/session/session_record.h"
#include "ui/kit/qt_text.h"
#include "ui/platform/help_file.h"
#include "ui/platform/qt_app_services.h"
#include "main_window_harness.h"
#include "scoped_environment.h"
#include "program_version.h"

using namespace vl;
using namespace vl::test;

namespace {

// Fixture data folder; each test copies it into a temporary prefix rather than using it in place,
// so whatever the window writes lands in that prefix.
const QString kFixture = QStringLiteral(VERSALUME_FIXTURES "/data");

// Copies every file below from into to, keeping each file's path relative to from; the target's
// folder is made first because QFile::copy does not create folders, and a file already at the
// target is left as it is because QFile::copy does not overwrite. Copy results are not checked.
void CopyFolder(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
    QDir().mkpath(QFileInfo(target).path());
    QFile::copy(source, target);
  }
}

// Every file below a folder with its size, to see that nothing was written.
QStringList Listing(const QString& folder) {
  QStringList files;
  // Folders are listed too, so a new empty folder also changes the listing; folders carry whatever
  // size QFileInfo reports for them.
  QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    files << QDir(folder).relativeFilePath(info.filePath()) + u' ' + QString::number(info.size());
  }
  // Sorted so that the order in which QDirIterator walks the tree does not matter when two
  // listings are compared.
  files.sort();
  return files;
}

// A prefix laid out as the package installs it: bin/ for the program,
// share/versalume/ for the data, and a state folder of the user's own.
class Installation {
 public:
  // Only bin/ is made here; share/ and state/ exist only once a test creates them, which lets the
  // no-catalogue test check that no state folder appears.
  Installation() { QDir(root_.path()).mkpath(QStringLiteral("bin")); }
  QString Bin() const { return root_.filePath(QStringLiteral("bin")); }
  QString Share() const { return root_.filePath(QStringLiteral("share/versalume")); }
  QString State() const { return root_.filePath(QStringLiteral("state")); }
  // The session file sits in state/versalume/, in a subfolder named by StateNameOf applied to the
  // share folder's path, and is called setting.bib.
  QString StateFile() const {
    return State() + QStringLiteral("/versalume/") + PathToQString(StateNameOf(PathFromQString(Share()))) +
           QStringLiteral("/setting.bib");
  }

 private:
  // Removed with everything in it when the Installation goes out of scope.
  QTemporaryDir root_;
};

// A missing or unreadable file gives a default SessionRecord; otherwise the whole file's bytes are
// handed to DecodeSession.
SessionRecord ReadSession(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return SessionRecord{};
  const QByteArray bytes = file.readAll();
  return DecodeSession(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

class InstalledStartTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void startsFromTheInstalledDataFolderAndKeepsTheSessionInTheStateFolder() {
    Installation installed;
    CopyFolder(kFixture, installed.Share());
    // XDG_STATE_HOME points into the prefix for as long as this object lives.
    const ScopedEnvironment state("XDG_STATE_HOME", installed.State());
    // Taken before any window runs, so that a later listing proves the data folder was only read.
    const QStringList shipped = Listing(installed.Share());
    {
      // The program folder is bin/, which holds no catalogue, so the data folder found has to be
      // share/.
      FakeAppServices services(installed.Bin());
      frmMain window(services, RegisteredPanes());
      QVERIFY(window.Form_Load());
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QCOMPARE(window.windowTitle(), vl::test::CaptionOf(QStringLiteral("Sample Edition")));
      QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblBook"))->text(), QStringLiteral("Genesis 1"));
      QCOMPARE(services.messages, QStringList());
      QCOMPARE(services.CurrentDirectory(), installed.Share());
      QCOMPARE(services.instanceFolder, installed.Share());
      QCOMPARE(PathToQString(window.SessionFile()), installed.StateFile());

      // From chapter 1, two presses of Down select chapter 3.
      auto* chapters = window.findChild<QListWidget*>(QStringLiteral("lstChapters"));
      chapters->setFocus();
      QTest::keyClick(chapters, Qt::Key_Down);
      QTest::keyClick(chapters, Qt::Key_Down);
      QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblBook"))->text(), QStringLiteral("Genesis 3"));
      // Set before closing, so that closing writes the position into the session file.
      window.Session().savePosition = 1;
      window.close();
      QCOMPARE(services.messages, QStringList());
    }
    // Checked after the block, once the window has been destroyed and its closing write is done.
    QCOMPARE(QFileInfo(installed.StateFile()).size(), qint64(kSessionRecordSize));
    const SessionRecord saved = ReadSession(installed.StateFile());
    QCOMPARE(saved.savePosition, std::uint8_t{1});
    // The record stores 2 for the chapter the label shows as Genesis 3, one less than the label.
    QCOMPARE(saved.position.chapter, std::int16_t{2});
    // Nothing in share/ was added, removed or resized by a whole run.
    QCOMPARE(Listing(installed.Share()), shipped);

    // A second start reads the session file back and resumes at the chapter where the first run
    // closed.
    FakeAppServices services(installed.Bin());
    frmMain window(services, RegisteredPanes());
    QVERIFY(window.Form_Load());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblBook"))->text(), QStringLiteral("Genesis 3"));
    QCOMPARE(services.messages, QStringList());
  }

  void catalogueBesideTheProgramComesFirst() {
    Installation installed;
    CopyFolder(kFixture, installed.Share());
    // Both folders hold the fixture, so only the rewritten catalogue tells which of them was read.
    CopyFolder(kFixture, installed.Bin());
    QFile catalogue(installed.Bin() + QStringLiteral("/bible.dat"));
    QVERIFY(catalogue.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Truncate empties the copied catalogue first, so this single line is the whole file and its
    // edition name shows which folder won.
    catalogue.write("Portable Edition ,ot\\,nt\\,words.dic,names.dic,units.rtf\r\n");
    catalogue.close();
    const ScopedEnvironment state("XDG_STATE_HOME", installed.State());
    {
      FakeAppServices services(installed.Bin());
      frmMain window(services, RegisteredPanes());
      QVERIFY(window.Form_Load());
      QCOMPARE(window.windowTitle(), vl::test::CaptionOf(QStringLiteral("Portable Edition")));
      QCOMPARE(services.instanceFolder, installed.Bin());
      window.close();
      QCOMPARE(services.messages, QStringList());
    }
    // A folder of the user's own keeps its session file as it always did.
    QCOMPARE(QFileInfo(installed.Bin() + QStringLiteral("/setting.bib")).size(), qint64(kSessionRecordSize));
    // No state folder was made and no session file was left in share/.
    QVERIFY(!QFileInfo::exists(installed.State()));
    QVERIFY(!QFileInfo::exists(installed.Share() + QStringLiteral("/setting.bib")));
  }

  void noCatalogueNamesBothPlacesAndWritesNothing() {
    Installation installed;
    const ScopedEnvironment state("XDG_STATE_HOME", installed.State());
    FakeAppServices services(installed.Bin());
    frmMain window(services, RegisteredPanes());
    // With no catalogue in either folder, start-up fails with exit status 1 and raises a single
    // message naming bin/ first and share/ second.
    QVERIFY(!window.Form_Load());
    QCOMPARE(window.StartupExitStatus(), 1);
    QCOMPARE(services.messages, QStringList{QStringLiteral("Error 53: File not found: bible.dat is neither in %1 nor in %2")
                                                .arg(installed.Bin(), installed.Share())});
    QVERIFY(!QFileInfo::exists(installed.State()));
    // Not even a session file or folder was created beside the program.
    QCOMPARE(Listing(installed.Bin()), QStringList());
  }

  void helpFileBesideTheProgramOrInTheDataFolder() {
    Installation installed;
    const FakeAppServices services(installed.Bin());
    QDir().mkpath(installed.Share());
    // The temporary QFile creates an empty file and closes it at the end of the statement; an
    // empty file is enough for HelpFilePath to find.
    QFile(installed.Share() + QStringLiteral("/BIBLE.HLP")).open(QIODevice::WriteOnly);
    QCOMPARE(HelpFilePath(services), installed.Share() + QStringLiteral("/BIBLE.HLP"));
    QFile(installed.Bin() + QStringLiteral("/BIBLE.HLP")).open(QIODevice::WriteOnly);
    // Once bin/ also holds a help file, it is found before the one in share/.
    QCOMPARE(HelpFilePath(services), installed.Bin() + QStringLiteral("/BIBLE.HLP"));
  }

  // A state folder that cannot be made (a file in its way) is named once,
  // with the file that will not be kept; the reader opens and closes.
  void unwritableStateFolderIsNamedAndTheReaderGoesOn() {
    Installation installed;
    CopyFolder(kFixture, installed.Share());
    // A plain file stands where the state folder would go, so no folder can be made below it.
    QFile blocker(installed.State());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ScopedEnvironment state("XDG_STATE_HOME", installed.State());
    FakeAppServices services(installed.Bin());
    frmMain window(services, RegisteredPanes());
    QVERIFY(window.Form_Load());
    // The folder named in the message is the parent of the session file.
    const QString folder = QFileInfo(installed.StateFile()).path();
    const QStringList expected{QStringLiteral("Error 76: The folder %1 cannot be written, so the reading position "
                                              "will not be kept: %2")
                                   .arg(folder, installed.StateFile())};
    QCOMPARE(services.messages, expected);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblBook"))->text(), QStringLiteral("Genesis 1"));
    window.close();
    // Closing adds no second message, even though the position cannot be saved.
    QCOMPARE(services.messages, expected);
    // The blocking file is left as it was, not replaced by a folder.
    QVERIFY(QFileInfo(installed.State()).isFile());
  }

  // The real lock: one copy per Bible in each user's own runtime folder.
  void oneCopyPerUserAndBible() {
    QTemporaryDir firstUser, secondUser, bible, otherBible;
    // Held in an optional so it can be replaced: emplace destroys the first user's setting before
    // the second user's is made.
    std::optional<ScopedEnvironment> runtime;
    runtime.emplace("XDG_RUNTIME_DIR", firstUser.path());
    QtAppServices reading, secondStart, otherBibleStart;
    QVERIFY(!reading.AnotherInstanceRunning(bible.path()));
    // A second services object in the same runtime folder finds the Bible already locked.
    QVERIFY(secondStart.AnotherInstanceRunning(bible.path()));
    QVERIFY(!otherBibleStart.AnotherInstanceRunning(otherBible.path()));
    // Locking writes nothing, hidden files included, into the Bible's own folder.
    QCOMPARE(QDir(bible.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // Two locks per Bible: by its resolved path and by its device and inode.
    QCOMPARE(QDir(firstUser.path() + QStringLiteral("/versalume")).entryList(QDir::Files | QDir::Hidden).size(), 4);

    runtime.emplace("XDG_RUNTIME_DIR", secondUser.path());
    QtAppServices anotherUser;
    // The first user's locks are still held, yet a different runtime folder does not see them.
    QVERIFY(!anotherUser.AnotherInstanceRunning(bible.path()));
  }

  // Switching Bibles moves the lock: the Bible left can be opened by another
  // copy, the one taken by another copy cannot be switched to.
  void switchingBiblesMovesTheLock() {
    QTemporaryDir runtimeFolder, first, second;
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", runtimeFolder.path());
    QtAppServices reading, other;
    QVERIFY(!reading.AnotherInstanceRunning(first.path()));
    QVERIFY(!reading.AnotherInstanceRunning(first.path()));  // asking again keeps it
    // Taking the second Bible lets go of the first.
    QVERIFY(!reading.AnotherInstanceRunning(second.path()));
    // Another copy may now open the first Bible.
    QVERIFY(!other.AnotherInstanceRunning(first.path()));
    // The way back to the first Bible is shut while the other copy holds it.
    QVERIFY(reading.AnotherInstanceRunning(first.path()));
    // A failed switch leaves the lock on the second Bible where it was.
    QVERIFY(!reading.AnotherInstanceRunning(second.path()));
  }
};

// QTEST_MAIN supplies main, which makes the application object and runs each private slot as a
// test.
QTEST_MAIN(InstalledStartTest)
#include "installed_start_test.moc"
