#pragma once

#include <QObject>

class QPlainTextEdit;

namespace vl {

// The text size of a text view, changed in steps by command or by
// Ctrl+wheel over it; only that view's font changes.
class PassageZoom : public QObject {
  Q_OBJECT

 public:
  PassageZoom(QPlainTextEdit& view, double points);

  double Points() const { return points_; }
  void SetPoints(double points);
  void ZoomIn();
  void ZoomOut();
  void Reset();

 Q_SIGNALS:
  void PointsChanged(double points);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit& view_;
  double points_;
  int wheelRest_ = 0;  // wheel turn short of one step, kept for touchpads
};

}  // namespace vl
