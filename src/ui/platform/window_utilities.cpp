#include "ui/platform/window_utilities.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <filesystem>

#include "ui/kit/qt_text.h"
#include "core/files/data_files.h"

namespace vl {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr qint64 kStartTimeoutMs = 2000;

double SecondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

// Runs events until done() holds. The timer re-checks the state, since a
// sound backend may change it without a signal.
template <typename Done>
void RunEventsUntil(QSoundEffect& effect, Done done) {
  if (done()) return;
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(20);
  auto check = [&] {
    if (done()) loop.quit();
  };
  QObject::connect(&poll, &QTimer::timeout, &loop, check);
  QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, check);
  QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, check);
  poll.start();
  loop.exec();
}

bool soundPlaying = false;

}  // namespace

void DragWindow(QWidget* window) {
  if (!window) return;
  if (QWindow* handle = window->window()->windowHandle()) handle->startSystemMove();
}

void KeepOnTop(QWidget* window, bool onTop) {
  if (!window) return;
  QWidget* top = window->window();
  const QRect geometry = top->geometry();
  const bool wasVisible = top->isVisible();
  // Changing a window flag hides the window; show it again where it stood.
  top->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  top->setGeometry(geometry);
  if (wasVisible) top->show();
  top->raise();
  top->activateWindow();
}

void WaitSeconds(double seconds) {
  if (!(seconds > 0)) return;
  const double start = SecondsSinceMidnight();
  for (;;) {
    double elapsed = SecondsSinceMidnight() - start;
    if (elapsed < 0) elapsed += kSecondsPerDay;
    if (elapsed >= seconds) return;
    QCoreApplication::processEvents();
  }
}

void PlaySoundFile(const QString& soundFile) {
  if (soundPlaying) return;
  std::error_code ec;
  const std::filesystem::path resolved = soundFile.isEmpty() ? std::filesystem::path()
                                                             : ResolveDataPath(PathFromQString(soundFile));
  if (resolved.empty() || !std::filesystem::is_regular_file(resolved, ec)) {
    QApplication::beep();
    return;
  }
  soundPlaying = true;
  QSoundEffect effect;
  effect.setSource(QUrl::fromLocalFile(PathToQString(resolved.string())));
  QElapsedTimer loading;
  loading.start();
  RunEventsUntil(effect, [&] {
    return effect.status() != QSoundEffect::Loading || loading.elapsed() > kStartTimeoutMs;
  });
  if (effect.status() != QSoundEffect::Ready) {
    QApplication::beep();
  } else {
    effect.play();
    // Without an audio device a sound may never load or start; do not wait
    // for it.
    QElapsedTimer sinceStart;
    sinceStart.start();
    bool started = false;
    RunEventsUntil(effect, [&] {
      started = started || effect.isPlaying();
      if (!started) return sinceStart.elapsed() > kStartTimeoutMs || effect.status() == QSoundEffect::Error;
      return !effect.isPlaying();
    });
  }
  soundPlaying = false;
}

}  // namespace vl
