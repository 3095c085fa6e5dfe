#pragma once

#include <QStyledItemDelegate>

namespace vl {

// Paints a cell as usual, and under the text of a cell that holds a search's
// query (ParallelModel::kMarksRole) the marks the passage view gives it.
class MarksDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace vl
