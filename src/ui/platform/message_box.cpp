#include "ui/platform/message_box.h"

#include <QMessageBox>
#include <QPointer>

#include "ui/kit/app_services.h"

namespace vl {

void ShowMessageBox(QWidget* owner, const QString& text) {
  const QPointer<QWidget> window = owner ? owner->window() : nullptr;
  const QPointer<QWidget> focus = window ? window->focusWidget() : nullptr;
  {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok, owner);
    box.exec();
  }
  if (!window || !window->isVisible()) return;
  window->activateWindow();
  // Coming back to the window is not a new arrival of the focus: no
  // got-focus handler runs, no text box selects its text afresh.
  if (focus && focus->isVisible()) focus->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace vl
