// What the window benchmarks share: the desktop they run on, a wait for a
// widget's paint, and a main under an offscreen QApplication.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "ratio_reporter.h"
#include "ui/kit/qt_text.h"
#include "ui/platform/qt_app_services.h"

namespace vl::bench {

// The real desktop, pointed at the data folder; a message is counted instead
// of waiting for a click.
class BenchServices : public QtAppServices {
 public:
  explicit BenchServices(const std::string& folder) : folder_(PathToQString(folder)) {}
  QString ApplicationFolder() const override { return folder_; }
  bool AnotherInstanceRunning(const QString&) override { return false; }
  // Only the Bibles a benchmark names, never those installed on the machine.
  std::vector<std::string> BibleLibraryRoots() const override { return libraryRoots; }
  std::vector<std::string> libraryRoots;
  // Never the user's own notes: an empty file of each window's own, unless
  // one is given.
  std::string UserNotesFile() const override { return notesFile; }
  std::string notesFile = (OwnNotesFolder() / ("notes-" + std::to_string(++windows_) + ".sqlite")).string();

  // Where those files are; gone when the benchmarks end.
  static std::filesystem::path OwnNotesFolder() {
    return std::filesystem::temp_directory_path() / ("versalume-bench-notes-" + std::to_string(::getpid()));
  }
  void ShowMessage(QWidget*, const QString& text) override {
    ++messages;
    lastMessage = text;
  }
  int messages = 0;
  QString lastMessage;

 private:
  QString folder_;
  static inline int windows_ = 0;
};

// The first folder holding a catalogue of these two: the environment
// variable's value, then the one configured when building; empty if neither.
inline std::string ConfiguredBible(const char* environmentVariable, const char* configured) {
  for (const char* candidate : {static_cast<const char*>(std::getenv(environmentVariable)), configured}) {
    if (candidate && *candidate && std::filesystem::exists(std::filesystem::path(candidate) / "bible.dat")) {
      return candidate;
    }
  }
  return {};
}

// The second and third Bibles of the run that hold one, by their
// variables or as configured, in that order: those shown beside the first.
inline std::vector<std::string> OtherBibles(const char* secondConfigured, const char* thirdConfigured) {
  std::vector<std::string> folders;
  for (const std::string& folder : {ConfiguredBible("VERSALUME_BENCH_SECOND", secondConfigured),
                                    ConfiguredBible("VERSALUME_BENCH_THIRD", thirdConfigured)}) {
    if (!folder.empty()) folders.push_back(folder);
  }
  return folders;
}

// Counts the paints of a widget; given ready, only those that come once it holds.
class PaintWatcher : public QObject {
 public:
  explicit PaintWatcher(QWidget* widget, std::function<bool()> ready = {}) : widget_(widget), ready_(std::move(ready)) {
    widget->installEventFilter(this);
  }
  ~PaintWatcher() override {
    if (widget_) widget_->removeEventFilter(this);
  }

  // Forgets the paints so far; Painted() then tells whether one came since.
  void Arm() { painted_ = false; }
  bool Painted() const { return painted_; }

  // Runs the event loop until the widget has painted again; false after 5 s.
  bool WaitForPaint() {
    painted_ = false;
    QElapsedTimer timer;
    timer.start();
    while (!painted_ && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return painted_;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && (!ready_ || ready_())) painted_ = true;
    return false;
  }

 private:
  QPointer<QWidget> widget_;
  std::function<bool()> ready_;
  bool painted_ = false;
};

// Stops a clock when the next paint of every widget watched has ended. The
// paint runs inside this filter, so the time is taken once the text has been
// drawn and before anything queued behind the paint runs.
class PaintEndClock : public QObject {
 public:
  using Clock = std::chrono::steady_clock;

  explicit PaintEndClock(QWidget* widget) { Watch(widget); }
  void Watch(QWidget* widget) {
    widget->installEventFilter(this);
    watched_.push_back(widget);
  }

  // Runs the command and the event loop until the next paints have ended;
  // the seconds from the command to then, or a negative number after 5 s.
  double SecondsToPaint(const std::function<void()>& command) {
    painted_.clear();
    const Clock::time_point start = Clock::now();
    command();
    while (painted_.size() < watched_.size() && Clock::now() - start < std::chrono::seconds(5)) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    if (painted_.size() < watched_.size()) return -1;
    return std::chrono::duration<double>(last_ - start).count();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || painting_) return false;
    painting_ = true;
    QCoreApplication::sendEvent(watched, event);  // the widget's own filters and paint
    painting_ = false;
    if (painted_.insert(watched).second) last_ = Clock::now();
    return true;
  }

 private:
  std::vector<QObject*> watched_;
  std::set<QObject*> painted_;
  Clock::time_point last_;
  bool painting_ = false;
};

// Times one command to the end of the paints its clock waits for, as the
// iteration's time; an error for the benchmark when they never came.
inline bool TimeToPaint(benchmark::State& state, PaintEndClock& clock, const std::function<void()>& command,
                        const char* neverPainted) {
  const double seconds = clock.SecondsToPaint(command);
  if (seconds < 0) {
    state.SkipWithError(neverPainted);
    return false;
  }
  state.SetIterationTime(seconds);
  return true;
}

// The two windows a figure compares, made with false (no pane) and with
// true (a pane open, or whatever the benchmark adds), each when first used;
// Reset ends them before the application.
template <class Reader>
class ReaderPair {
 public:
  Reader& Plain() {
    if (!plain_) plain_ = std::make_unique<Reader>(false);
    return *plain_;
  }
  Reader& WithPane() {
    if (!withPane_) withPane_ = std::make_unique<Reader>(true);
    return *withPane_;
  }
  void Reset() {
    plain_.reset();
    withPane_.reset();
  }

 private:
  std::unique_ptr<Reader> plain_, withPane_;
};

// Runs the event loop until the widget has painted; false after 5 s.
inline bool WaitForPaint(QWidget* widget) { return PaintWatcher(widget).WaitForPaint(); }

// Runs the benchmarks named on the command line under an offscreen
// QApplication and reports each figure beside its baseline. The note is made
// once the application exists; beforeExit ends whatever windows must go
// before the application does.
int RunWindowBenchmarks(int argc, char** argv, std::vector<RatioReporter::Figure> figures,
                        const std::function<std::string()>& note, const std::function<void()>& beforeExit = {});

}  // namespace vl::bench
