/*
 * Provides a pane's common behaviour: it can be closed and moved, its text follows the passage
 * view's size through fontChanged, it asks for at least a readable width, and it finds the control
 * that takes the keyboard.
 */
#include "ui/kit/pane.h"

#include <algorithm>

#include "ui/kit/passage_surface.h"

namespace vl {

Pane::Pane(const QString& title, PaneContext context, QWidget* parent) : QDockWidget(title, parent), context_(context) {
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  // Each font change passes the new point size to FollowZoom.
  connect(&context_.passage, &PassageSurface::fontChanged, this, [this] { FollowZoom(PassagePoints()); });
}

QSize Pane::sizeHint() const {
  constexpr int kReadableWidth = 340;
  const QSize hint = QDockWidget::sizeHint();
  return {std::max(hint.width(), kReadableWidth), hint.height()};
}

QWidget* Pane::KeyboardTarget() {
  if (QWidget* proxy = focusProxy()) return proxy;
  for (QWidget* child : findChildren<QWidget*>()) {
    // The first match in findChildren order that is shown, enabled and reachable by Tab wins; the
    // pane itself is the last resort.
    if (child->isVisibleTo(this) && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) return child;
  }
  return this;
}

// When the pane has no parent, its own window is used.
QWidget* Pane::HostWindow() { return parentWidget() ? parentWidget()->window() : window(); }

double Pane::PassagePoints() const { return context_.passage.Font().pointSizeF(); }

}  // namespace vl
