/*
 * Passes the focus the body receives to its main control with the same reason, while Tab never
 * stops on the body.
 */
#include "ui/kit/pane_body.h"

#include <QFocusEvent>

namespace vl {

PaneBody::PaneBody(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void PaneBody::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (main_) main_->setFocus(event->reason());
}

}  // namespace vl
