// A reader typing a note without pauses, killed at a random moment: every
// character typed more than the longest wait before the kill is in the file,
// and the file passes SQLite's own check. The test runs itself as the typist
// (with --type-until-killed), so that a real editor in a real event loop
// types and saves as in the window.

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "notes_test_support.h"
#include "temp_folder.h"
#include "ui/panes/notes/note_editor.h"
#include "ui/reader/user_notes.h"

namespace {

using Clock = std::chrono::steady_clock;

const vl::VerseKey kJohn3v16{43, 3, 16};
constexpr int kKeyIntervalMs = 100;  // ten keys a second, a person's pace
// Room for a machine busy with other tests, beside the editor's own bound.
constexpr int kLoadedMachineMs = 1000;

QChar KeyOf(int n) { return QChar(u'a' + n % 26); }

// In the child: types into the Note, one key every kKeyIntervalMs, telling
// the parent each key's number as it is typed, until killed.
int TypeUntilKilled(int argc, char** argv, const std::string& path, int tell) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  QApplication app(argc, argv);
  vl::UserNotes notes;
  notes.SetStore(std::make_unique<vl::NotesStore>(path));
  vl::NoteEditor editor(notes);
  editor.show();
  editor.ShowVerse(kJohn3v16);
  auto* text = editor.findChild<QPlainTextEdit*>(QStringLiteral("txtNote"));
  text->setFocus();
  const int typedBefore = static_cast<int>(text->toPlainText().size());
  int n = typedBefore;
  QTimer keys;
  keys.setInterval(kKeyIntervalMs);
  QObject::connect(&keys, &QTimer::timeout, [&] {
    text->moveCursor(QTextCursor::End);
    QTest::keyClick(text, KeyOf(n).toLatin1());
    if (::write(tell, &n, sizeof n) != sizeof n) ::_exit(3);
    ++n;
  });
  keys.start();
  return app.exec();
}

}  // namespace

class NoteTypingCrashTest : public QObject {
  Q_OBJECT

 public:
  explicit NoteTypingCrashTest(std::string self) : self_(std::move(self)) {}

 private Q_SLOTS:
  void everyKeyTypedOverTheBoundAgoSurvivesSigkill() {
    TempFolder folder("note-typing-crash");
    const std::string path = folder / "notes.sqlite";
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    // Long enough to type well past the bound, short enough for 50 rounds.
    std::uniform_int_distribution<int> killAfterMs(2500, 4000);
    constexpr int kRounds = 50;
    const auto bound = std::chrono::milliseconds(vl::NoteEditor::kLongestWaitMs + kLoadedMachineMs);
    int checkedKeys = 0;
    for (int round = 0; round < kRounds; ++round) {
      const QString where = QStringLiteral("seed %1, round %2").arg(seed).arg(round);
      int pipeEnds[2];
      QVERIFY(::pipe(pipeEnds) == 0);
      const pid_t child = ::fork();
      QVERIFY(child >= 0);
      if (child == 0) {
        ::close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        ::execl(self_.c_str(), self_.c_str(), "--type-until-killed", path.c_str(), fd.c_str(), "-platform",
                "offscreen", static_cast<char*>(nullptr));
        ::_exit(4);
      }
      ::close(pipeEnds[1]);
      // Each key with the moment the parent heard of it.
      std::vector<std::pair<int, Clock::time_point>> typed;
      const Clock::time_point killAt = Clock::now() + std::chrono::milliseconds(killAfterMs(random));
      while (Clock::now() < killAt) {
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(pipeEnds[0], &ready);
        timeval wait{0, 20000};
        if (::select(pipeEnds[0] + 1, &ready, nullptr, nullptr, &wait) > 0) {
          int n = 0;
          if (::read(pipeEnds[0], &n, sizeof n) != sizeof n) break;
          typed.emplace_back(n, Clock::now());
        }
      }
      const Clock::time_point killed = Clock::now();
      ::kill(child, SIGKILL);
      int status = 0;
      QVERIFY(::waitpid(child, &status, 0) == child);
      ::close(pipeEnds[0]);
      QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(where + " the typist ended by itself"));

      int due = 0;  // keys typed before the bound, counted from the first of the round
      for (const auto& [n, at] : typed) {
        if (killed - at > bound) due = n + 1;
      }
      QString saved;
      {
        const vl::NotesStore store(path);  // held apart from the check below: it locks the file
        const auto note = store.NoteOn(vl::VerseRange::Single(kJohn3v16));
        if (note) saved = QString::fromStdString(note->text);
      }
      QVERIFY2(saved.size() >= due, qPrintable(QStringLiteral("%1: %2 keys typed over %3 ms before the kill, %4 stored")
                                                   .arg(where)
                                                   .arg(due)
                                                   .arg(bound.count())
                                                   .arg(saved.size())));
      for (int i = 0; i < saved.size(); ++i) QVERIFY2(saved.at(i) == KeyOf(i), qPrintable(where));
      RawNotesFile raw(path);
      const std::string integrity = raw.Query("PRAGMA integrity_check");
      QVERIFY2(integrity == "ok", qPrintable(where + ": " + QString::fromStdString(integrity)));
      checkedKeys += due;
    }
    QVERIFY2(checkedKeys > kRounds * 5, "too few keys were due for the test to prove anything");
  }

 private:
  std::string self_;
};

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "--type-until-killed") {
    return TypeUntilKilled(argc, argv, argv[2], std::atoi(argv[3]));
  }
  QApplication app(argc, argv);
  NoteTypingCrashTest test(QCoreApplication::applicationFilePath().toStdString());
  return QTest::qExec(&test, argc, argv);
}

#include "note_typing_crash_test.moc"
