#pragma once

#include <QPointer>
#include <QWidget>

namespace vl {

// What a pane holds, the pane's focus proxy: the focus given to the pane
// (opened by its key, F6) goes on to its main control, while Tab passes the
// body by and meets the pane's controls in their own order. A pane whose
// focus proxy is a control of its own would be a Tab stop that leads to that
// control ahead of those before it.
class PaneBody : public QWidget {
  Q_OBJECT

 public:
  explicit PaneBody(QWidget* parent);

  void SetMainControl(QWidget* control) { main_ = control; }

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  QPointer<QWidget> main_;
};

}  // namespace vl
