// A writer killed at random moments loses nothing it was told had been saved,
// and never leaves a file that fails SQLite's own check.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "core/notes/notes_store.h"
#include "notes_test_support.h"
#include "temp_folder.h"

namespace vl {
namespace {

constexpr int kRounds = 50;

VerseKey KeyOf(int n) { return {43, 1 + n / 1000, 1 + n % 1000}; }
std::string TextOf(int n) { return "note " + std::to_string(n) + " " + std::string(static_cast<std::size_t>(n % 300), 'x'); }

// In the child: adds notes from first on, telling the parent each number as
// soon as its transaction has committed, until it is killed.
[[noreturn]] void AddNotesUntilKilled(const std::string& path, int first, int tell) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    NotesStore store(path);
    for (int n = first; n < first + 100000; ++n) {
      store.SaveNote(VerseRange::Single(KeyOf(n)), TextOf(n));
      if (::write(tell, &n, sizeof n) != sizeof n) break;
    }
  } catch (...) {
    ::_exit(2);
  }
  ::_exit(0);
}

TEST(NotesCrashTest, EveryCommittedNoteSurvivesSigkill) {
  TempFolder folder("notes-crash");
  const std::string path = folder / "notes.sqlite";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // From the very start (the file being made or its log recovered) to well
  // into a run of commits.
  std::uniform_int_distribution<int> delayUs(0, 40000);

  std::set<int> committed;
  int killedWhileRunning = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      AddNotesUntilKilled(path, round * 100000, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    // Most rounds wait for the writer's first commit, so that a loaded
    // machine still kills it amid its commits; the others may kill it while
    // it opens the file.
    if (round % 5 != 0) {
      int n = 0;
      if (::read(pipeEnds[0], &n, sizeof n) == sizeof n) committed.insert(n);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++killedWhileRunning;
    else ADD_FAILURE() << "the writer ended by itself, status " << status;
    for (int n; ::read(pipeEnds[0], &n, sizeof n) == sizeof n;) committed.insert(n);
    ::close(pipeEnds[0]);

    {
      NotesStore store(path);
      // Notes committed but not yet told are there whole or not at all.
      for (const Note& note : store.Notes()) {
        const int n = (note.range.first.chapter - 1) * 1000 + note.range.first.verse - 1;
        ASSERT_EQ(note.text, TextOf(n));
      }
      for (int n : committed) {
        const auto note = store.NoteOn(VerseRange::Single(KeyOf(n)));
        ASSERT_TRUE(note) << "committed note " << n << " is lost";
        ASSERT_EQ(note->text, TextOf(n));
      }
    }
    RawNotesFile raw(path);
    ASSERT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
  }
  EXPECT_EQ(killedWhileRunning, kRounds);
  EXPECT_GT(committed.size(), 0u) << "the writer never got to commit: the test proved nothing";
}

}  // namespace
}  // namespace vl
