// Two copies of the reader, each on a Bible of its own, as Bibles › Open in
// New Window starts them: both use one notes file at once, each shows what
// the other marked once it comes to the front, nothing is lost when both
// write at the same moment, and a second copy on one Bible is still refused.
// Each copy is a process of its own (two_windows_peer), driven by lines.
#include <QDeadlineTimer>
#include <QProcess>
#include <QtTest>
#include <memory>
#include <set>
#include <string>

#include <sqlite3.h>

#include "mini_bible.h"
#include "temp_folder.h"
#include "ui/kit/qt_text.h"

using namespace vl;
using namespace vl::test;

namespace {

// Every wait on a copy ends: a copy that hangs fails the test instead.
constexpr int kReplyWaitMs = 30000;

// The program's own Bible and a Spanish one in the user's library, whose
// Matthew 5 and Mateo 5 are the same canonical chapter; the user's files and
// runtime folder (the one-copy locks) in folders of the test's own.
class Library {
 public:
  Library() {
    WriteMiniBible(own_, "", "English Edition ", {NumberedBook("Genesis", "beginning", 1, 5)},
                   {NumberedBook("Matthew", "kingdom", 5, 20)});
    WriteMiniBible(library_, "spanish", "Spanish Edition ", {NumberedBook("G\xe9nesis", "principio", 1, 5)},
                   {NumberedBook("Mateo", "reino", 5, 20)});
    for (const TempFolder* folder : {&own_, &library_}) {
      const std::string base = folder == &own_ ? "" : "spanish/";
      folder->Write(base + "words.dic", "Words\r\n");
      folder->Write(base + "names.dic", "Names\r\n");
      folder->Write(base + "units.rtf", "{\\rtf1\\ansi Cubit\\par}");
    }
    std::filesystem::create_directories(user_ / "runtime");
    std::filesystem::permissions(user_ / "runtime", std::filesystem::perms::owner_all);
  }

  std::string NotesFile() const { return user_ / "data/notes.sqlite"; }

  QStringList PeerArguments(const QString& bible) const {
    return {PathToQString(own_.Path().string()), PathToQString(library_.Path().string()),
            PathToQString(user_ / "config/Versalume.ini"), PathToQString(NotesFile()), bible};
  }
  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), PathToQString(user_ / "runtime"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), PathToQString(user_ / "state"));
    return environment;
  }

 private:
  TempFolder own_{"versalume-own"};
  TempFolder library_{"versalume-library"};
  TempFolder user_{"versalume-user"};
};

// One copy of the reader, its first line read.
class Peer {
 public:
  Peer(const Library& library, const QString& bible) {
    process_.setProcessEnvironment(library.Environment());
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(TWO_WINDOWS_PEER), library.PeerArguments(bible));
    first_ = Reply();
  }
  ~Peer() {
    if (process_.state() == QProcess::NotRunning) return;
    Send(QStringLiteral("quit"));
    process_.closeWriteChannel();
    if (!process_.waitForFinished(kReplyWaitMs)) {
      process_.kill();
      process_.waitForFinished(kReplyWaitMs);
    }
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  // "ready TITLE" or "refused MESSAGES".
  const QString& First() const { return first_; }
  void Send(const QString& command) { process_.write((command + u'\n').toUtf8()); }
  // The next line; "timeout" when none came in time.
  QString Reply() {
    const QDeadlineTimer deadline(kReplyWaitMs);
    while (!process_.canReadLine()) {
      if (deadline.hasExpired() || !process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        if (!process_.canReadLine()) return QStringLiteral("timeout");
      }
    }
    return QString::fromUtf8(process_.readLine()).trimmed();
  }
  QString Ask(const QString& command) {
    Send(command);
    return Reply();
  }
  // The exit status once it ended by itself; -1 when it did not in time.
  int Ended() {
    if (!process_.waitForFinished(kReplyWaitMs)) return -1;
    return process_.exitCode();
  }

 private:
  QProcess process_;
  QString first_;
};

// What the file holds, through a connection of another program's.
class FileLook {
 public:
  explicit FileLook(const std::string& path) { sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr); }
  ~FileLook() { sqlite3_close_v2(db_); }
  FileLook(const FileLook&) = delete;
  FileLook& operator=(const FileLook&) = delete;

  // Every row's columns joined by '.', rows by ' '.
  QString Rows(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) return QString::fromUtf8(sqlite3_errmsg(db_));
    QStringList rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      QStringList columns;
      for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
      }
      rows << columns.join(u'.');
    }
    sqlite3_finalize(statement);
    return rows.join(u' ');
  }

 private:
  sqlite3* db_ = nullptr;
};

constexpr const char* kBookmarkedVerses =
    "SELECT verse FROM bookmarks WHERE book = 40 AND chapter = 5 ORDER BY verse";

}  // namespace

class TwoWindowsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void twoCopiesOnTwoBiblesShareTheNotesFile() {
    Library library;
    Peer english(library, QStringLiteral("English Edition"));
    QVERIFY2(english.First().startsWith(QStringLiteral("ready English Edition")), qPrintable(english.First()));
    Peer spanish(library, QStringLiteral("spanish"));
    QVERIFY2(spanish.First().startsWith(QStringLiteral("ready Spanish Edition")), qPrintable(spanish.First()));
    QVERIFY2(!spanish.First().contains(QStringLiteral("notes")), qPrintable(spanish.First()));

    QCOMPARE(english.Ask(QStringLiteral("look matthew 5")), QStringLiteral("ok MATTHEW 5"));
    QCOMPARE(spanish.Ask(QStringLiteral("look mateo 5")), QStringLiteral("ok MATEO 5"));
    // Each shows its own at once, the other's once it comes to the front.
    QCOMPARE(english.Ask(QStringLiteral("toggle 3")), QStringLiteral("ok"));
    QCOMPARE(FileLook(library.NotesFile()).Rows(kBookmarkedVerses), QStringLiteral("3"));
    QCOMPARE(english.Ask(QStringLiteral("marks")), QStringLiteral("marks 3"));
    QCOMPARE(spanish.Ask(QStringLiteral("marks")), QStringLiteral("marks"));
    QCOMPARE(spanish.Ask(QStringLiteral("focus")), QStringLiteral("ok"));
    QCOMPARE(spanish.Ask(QStringLiteral("marks")), QStringLiteral("marks 3"));
    QCOMPARE(spanish.Ask(QStringLiteral("toggle 7")), QStringLiteral("ok"));
    QCOMPARE(FileLook(library.NotesFile()).Rows(kBookmarkedVerses), QStringLiteral("3 7"));
    QCOMPARE(english.Ask(QStringLiteral("marks")), QStringLiteral("marks 3"));
    QCOMPARE(english.Ask(QStringLiteral("focus")), QStringLiteral("ok"));
    QCOMPARE(english.Ask(QStringLiteral("marks")), QStringLiteral("marks 3 7"));
    // Taken away in one, gone from the other too.
    QCOMPARE(english.Ask(QStringLiteral("toggle 7")), QStringLiteral("ok"));
    QCOMPARE(spanish.Ask(QStringLiteral("focus")), QStringLiteral("ok"));
    QCOMPARE(spanish.Ask(QStringLiteral("marks")), QStringLiteral("marks 3"));
    QCOMPARE(FileLook(library.NotesFile()).Rows("PRAGMA integrity_check"), QStringLiteral("ok"));
  }

  // Fifty rounds of both pressing Ctrl+D at the same moment: each on verses
  // of its own, and both on one verse, which a change lost would leave
  // bookmarked.
  void bothTogglingAtOnceLoseNothing() {
    Library library;
    Peer english(library, QStringLiteral("English Edition"));
    Peer spanish(library, QStringLiteral("spanish"));
    QVERIFY2(english.First().startsWith(QStringLiteral("ready")), qPrintable(english.First()));
    QVERIFY2(spanish.First().startsWith(QStringLiteral("ready")), qPrintable(spanish.First()));
    QCOMPARE(english.Ask(QStringLiteral("look matthew 5")), QStringLiteral("ok MATTHEW 5"));
    QCOMPARE(spanish.Ask(QStringLiteral("look mateo 5")), QStringLiteral("ok MATEO 5"));

    constexpr int kRounds = 50, kOwnVerses = 9, kShared = 20;
    std::set<int> expected;
    const auto flip = [&expected](int verse) {
      if (!expected.erase(verse)) expected.insert(verse);
    };
    for (int round = 0; round < kRounds; ++round) {
      const int englishVerse = 1 + round % kOwnVerses, spanishVerse = 10 + round % kOwnVerses;
      english.Send(QStringLiteral("toggle %1 %2").arg(englishVerse).arg(kShared));
      spanish.Send(QStringLiteral("toggle %1 %2").arg(kShared).arg(spanishVerse));
      QCOMPARE(english.Reply(), QStringLiteral("ok"));
      QCOMPARE(spanish.Reply(), QStringLiteral("ok"));
      flip(englishVerse);
      flip(spanishVerse);
    }
    QStringList verses;
    for (int verse : expected) verses << QString::number(verse);
    QCOMPARE(verses, QStringLiteral("6 7 8 9 15 16 17 18").split(u' '));
    FileLook file(library.NotesFile());
    QCOMPARE(file.Rows(kBookmarkedVerses), verses.join(u' '));
    QCOMPARE(file.Rows("PRAGMA integrity_check"), QStringLiteral("ok"));
    for (Peer* peer : {&english, &spanish}) {
      QCOMPARE(peer->Ask(QStringLiteral("focus")), QStringLiteral("ok"));
      QCOMPARE(peer->Ask(QStringLiteral("marks")), QStringLiteral("marks ") + verses.join(u' '));
    }
  }

  // The rule stands per Bible: a second copy on a Bible shown is refused
  // and ends; on the other Bible it starts.
  void aSecondCopyOnABibleShownIsRefused() {
    Library library;
    Peer spanish(library, QStringLiteral("Spanish Edition"));
    QVERIFY2(spanish.First().startsWith(QStringLiteral("ready")), qPrintable(spanish.First()));
    Peer again(library, QStringLiteral("spanish"));
    QCOMPARE(again.First(), QStringLiteral("refused The Bible is already open"));
    QCOMPARE(again.Ended(), 0);
    Peer english(library, QStringLiteral("English Edition"));
    QVERIFY2(english.First().startsWith(QStringLiteral("ready English Edition")), qPrintable(english.First()));
  }
};

QTEST_MAIN(TwoWindowsTest)
#include "two_windows_test.moc"
