// What the window benchmarks share: the desktop they run on, a wait for a
// widget's paint, and a main under an offscreen QApplication.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "bench_support.h"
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

// Counts the paints of a widget.
class PaintWatcher : public QObject {
 public:
  explicit PaintWatcher(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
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
    if (event->type() == QEvent::Paint) painted_ = true;
    return false;
  }

 private:
  QPointer<QWidget> widget_;
  bool painted_ = false;
};

// Runs the event loop until the widget has painted; false after 5 s.
inline bool WaitForPaint(QWidget* widget) { return PaintWatcher(widget).WaitForPaint(); }

// Runs the benchmarks named on the command line and reports each figure
// beside its baseline. The note is written once the application exists;
// beforeExit ends whatever windows must go before the application does.
inline int RunWindowBenchmarks(int argc, char** argv, std::vector<RatioReporter::Figure> figures,
                               const std::function<std::string()>& note,
                               const std::function<void()>& beforeExit = {}) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(figures), note());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (beforeExit) beforeExit();
  std::filesystem::remove_all(BenchServices::OwnNotesFolder());
  return 0;
}

}  // namespace vl::bench
