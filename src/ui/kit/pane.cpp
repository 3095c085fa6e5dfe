#include "ui/kit/pane.h"

#include <QEvent>
#include <algorithm>

#include "ui/kit/passage_view.h"

namespace vl {

Pane::Pane(const QString& title, PaneContext context, QWidget* parent) : QDockWidget(title, parent), context_(context) {
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  context_.passage.installEventFilter(this);
}

QSize Pane::sizeHint() const {
  constexpr int kReadableWidth = 340;
  const QSize hint = QDockWidget::sizeHint();
  return {std::max(hint.width(), kReadableWidth), hint.height()};
}

double Pane::PassagePoints() const { return context_.passage.font().pointSizeF(); }

bool Pane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &context_.passage && event->type() == QEvent::FontChange) FollowZoom(PassagePoints());
  return QDockWidget::eventFilter(watched, event);
}

}  // namespace vl
