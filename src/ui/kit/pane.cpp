#include "ui/kit/pane.h"

#include <algorithm>

#include "ui/kit/passage_surface.h"

namespace vl {

Pane::Pane(const QString& title, PaneContext context, QWidget* parent) : QDockWidget(title, parent), context_(context) {
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  connect(&context_.passage, &PassageSurface::fontChanged, this, [this] { FollowZoom(PassagePoints()); });
}

QSize Pane::sizeHint() const {
  constexpr int kReadableWidth = 340;
  const QSize hint = QDockWidget::sizeHint();
  return {std::max(hint.width(), kReadableWidth), hint.height()};
}

QWidget* Pane::HostWindow() { return parentWidget() ? parentWidget()->window() : window(); }

double Pane::PassagePoints() const { return context_.passage.Font().pointSizeF(); }

}  // namespace vl
