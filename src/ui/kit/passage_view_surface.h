#pragma once

#include "ui/kit/passage_surface.h"

namespace vl {

class PassageView;

// The passage view as panes see it. It lives as long as the view, which
// owns it; offsets go through the view's own mapping to its document, so
// the breaks it puts into very long lines are counted as the view counts them.
class PassageViewSurface : public PassageSurface {
  Q_OBJECT

 public:
  explicit PassageViewSurface(PassageView& view);

  const std::string& Text() const override;
  QString ToDisplay(std::string_view text) const override;
  QFont Font() const override;
  std::size_t Caret() const override;
  void SetCaret(std::size_t offset) override;
  Selected Selection() const override;
  std::size_t OffsetAt(const QPoint& viewportPoint) const override;
  Sight InSight() const override;
  void ScrollToTop(std::size_t offset) override;
  void ReportMouseMoves(bool report) override;
  void SetMarkLayer(int layer, std::vector<TextSpan> spans, const QColor& colour,
                    MarkStyle style = MarkStyle::kFill) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PassageView& view_;
  int mouseListeners_ = 0;
  bool mouseTrackingBefore_ = false;  // the viewport's own, put back when nobody listens
};

}  // namespace vl
