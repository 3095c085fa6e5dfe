/*
 * Paints cells whose marks role holds start, length pairs: the style draws the cell's background,
 * selection and focus with the text left out, then a QTextLayout draws the text on one line with
 * each marked range bold and black on the mark colour. Cells without marks get the default
 * painting.
 */
#include "ui/panes/wordstudy/marked_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace vl {

void MarkedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QList<int> marks = index.data(marksRole_).value<QList<int>>();
  if (marks.isEmpty()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QString text = item.text;
  // With the text cleared, drawControl paints everything but the text, which the layout draws over
  // it.
  item.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

  QList<QTextLayout::FormatRange> formats;
  // Values are taken two at a time; an odd last value is ignored.
  for (qsizetype i = 0; i + 1 < marks.size(); i += 2) {
    QTextLayout::FormatRange range;
    range.start = marks[i];
    range.length = marks[i + 1];
    range.format.setFontWeight(QFont::Bold);
    range.format.setBackground(markColour_);
    range.format.setForeground(QColor(Qt::black));
    formats << range;
  }
  QTextLayout layout(text, item.font);
  layout.setFormats(formats);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  // A line this wide keeps the whole text on one line; the clip cuts off what overflows instead of
  // eliding it.
  if (line.isValid()) line.setLineWidth(1e6);
  layout.endLayout();

  const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
  const bool selected = item.state & QStyle::State_Selected;
  painter->save();
  painter->setClipRect(area);
  // Unmarked text takes the selection's text colour; marked ranges keep their black foreground.
  painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  // The line is centred vertically in the text area and set 2 pixels in from its left edge.
  const qreal top = area.top() + (area.height() - line.height()) / 2;
  layout.draw(painter, QPointF(area.left() + 2, top));
  painter->restore();
}

}  // namespace vl
