/*
 * Builds each pane as a dock widget that keeps its context and can be closed and moved but not
 * floated.
 */
#include "ui/panes/pane.h"

namespace vl {

Pane::Pane(const QString& title, PaneContext context, QWidget* parent) : QDockWidget(title, parent), context_(context) {
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
}

}  // namespace vl
