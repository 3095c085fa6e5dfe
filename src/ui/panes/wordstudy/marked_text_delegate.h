#pragma once

#include <QStyledItemDelegate>

// Paints a row's text with the words its marks role names drawn bold on a
// highlight, the way the passage view marks them.
namespace vl {

class MarkedTextDelegate : public QStyledItemDelegate {
 public:
  MarkedTextDelegate(int marksRole, QColor markColour, QObject* parent)
      : QStyledItemDelegate(parent), marksRole_(marksRole), markColour_(markColour) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int marksRole_;
  QColor markColour_;
};

}  // namespace vl
