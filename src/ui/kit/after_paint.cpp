#include "ui/kit/after_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vl {
namespace {

constexpr int kLatestMs = 250;

// Lives on the widget until the action has run once.
class PaintFollower : public QObject {
 public:
  PaintFollower(QWidget& widget, std::function<void()> action) : QObject(&widget), action_(std::move(action)) {
    widget.installEventFilter(this);
    QTimer::singleShot(kLatestMs, this, [this] { Run(); });
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The paint finishes first; the action follows on the next turn of the loop.
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { Run(); });
    return false;
  }

 private:
  void Run() {
    if (!action_) return;
    const auto action = std::move(action_);
    action_ = nullptr;
    deleteLater();
    action();
  }

  std::function<void()> action_;
};

}  // namespace

void RunAfterNextPaint(QWidget& widget, std::function<void()> action) {
  if (!widget.isVisible()) {
    QTimer::singleShot(0, &widget, std::move(action));
    return;
  }
  new PaintFollower(widget, std::move(action));
}

}  // namespace vl
