// The main window as the window benchmarks drive it.
#pragma once

#include <QDir>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main_window_harness.h"
#include "ui/kit/passage_view.h"
#include "window_bench_support.h"

namespace vl::bench {

// The desktop with settings and reading positions of this run only, in a
// folder of its own; the Bibles of library beside the one shown.
class ScratchServices : public BenchServices {
 public:
  explicit ScratchServices(const std::string& folder, std::vector<std::string> library = {}) : BenchServices(folder) {
    libraryRoots = std::move(library);
    qputenv("XDG_STATE_HOME", QDir(scratch_.path()).filePath(QStringLiteral("state")).toLocal8Bit());
  }
  QString UserSettingsFile() const override { return scratch_.path() + QStringLiteral("/Versalume.ini"); }

 private:
  QTemporaryDir scratch_;
};

// A main window over the services made from the constructor's arguments:
// loaded as the program loads it, sized when a size is given, and shown,
// its passage's paints then waited for by a watcher or timed by a clock.
template <class Services = BenchServices>
class BenchWindow : public test::MainWindowOn<Services> {
 public:
  using test::MainWindowOn<Services>::MainWindowOn;

  // Shown; nothing waited for.
  void Show(QSize size = {}) {
    LoadAndSize(size);
    this->window.show();
  }
  // Shown, then the passage's first paint waited for by the watcher, which
  // stays for the benchmark's own waits; false when it never came.
  bool ShowPainted(QSize size = {}) {
    Show(size);
    watcher = std::make_unique<PaintWatcher>(this->View()->viewport());
    return watcher->WaitForPaint();
  }
  // Shown under the clock, which stays for the benchmark's own timing.
  void ShowTimed(QSize size = {}) {
    LoadAndSize(size);
    clock = std::make_unique<PaintEndClock>(this->View()->viewport());
    clock->SecondsToPaint([this] { this->window.show(); });
  }

  // A reference put into the box and sent, as Enter in the box sends it.
  void SendReference(const QString& reference) {
    this->Reference()->setText(reference);
    this->window.cmdGet_Click();
  }

  std::unique_ptr<PaintWatcher> watcher;
  std::unique_ptr<PaintEndClock> clock;

 private:
  void LoadAndSize(QSize size) {
    this->Load();
    if (size.isValid()) this->window.resize(size);
  }
};

}  // namespace vl::bench
