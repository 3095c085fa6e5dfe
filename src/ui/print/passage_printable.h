#pragma once

#include "ui/print/printable.h"

class QLabel;

namespace vl {

class PassageView;

// The passage view under its heading, as printing sees it: the text with its
// verse numbers and marks, or only the selection.
class PassagePrintable : public Printable {
 public:
  PassagePrintable(const PassageView& view, const QLabel& heading) : view_(view), heading_(heading) {}

  QString PrintTitle() const override;
  QFont PrintFont() const override;
  bool HasSelection() const override;
  std::vector<PrintSection> PrintSections(bool selectionOnly) const override;

 private:
  const PassageView& view_;
  const QLabel& heading_;
};

}  // namespace vl
