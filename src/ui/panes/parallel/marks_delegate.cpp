/*
 * Paints table cells, with a yellow background behind each span that the model lists under
 * ParallelModel::kMarksRole. A cell with marks has its text laid out in a QTextDocument at the
 * width of the style's text rectangle. The style then draws the cell's frame, background and
 * selection with the text cleared. The document is drawn on top, clipped to that rectangle, so
 * only the marked spans look different from a plain cell.
 */
#include "ui/panes/parallel/marks_delegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/panes/parallel/parallel_model.h"

namespace vl {

void MarksDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QList<QPoint> marks = index.data(ParallelModel::kMarksRole).value<QList<QPoint>>();
  // Most cells hold no mark, and are painted the quick way.
  if (marks.isEmpty()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
  const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget);
  QTextDocument text;
  text.setDocumentMargin(0);
  text.setDefaultFont(cell.font);
  text.setPlainText(cell.text);
  text.setTextWidth(textArea.width());
  QTextCharFormat marked;
  marked.setBackground(QColor(255, 230, 0));
  // Each QPoint is (start, length) in UTF-16 positions of the cell's text. For example, (4, 3)
  // selects characters 4 to 6 and merges the yellow background onto them.
  for (const QPoint& mark : marks) {
    QTextCursor span(&text);
    span.setPosition(mark.x());
    span.setPosition(mark.x() + mark.y(), QTextCursor::KeepAnchor);
    span.mergeCharFormat(marked);
  }
  // The text is cleared so the style does not draw it a second time under the document's copy.
  cell.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
  painter->save();
  painter->translate(textArea.topLeft());
  painter->setClipRect(QRect(QPoint(0, 0), textArea.size()));
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = cell.palette;
  // A selected cell's text takes the palette's highlighted-text colour, as the plain paint would
  // give it.
  context.palette.setColor(QPalette::Text, cell.palette.color(
      cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  text.documentLayout()->draw(painter, context);
  painter->restore();
}

}  // namespace vl
