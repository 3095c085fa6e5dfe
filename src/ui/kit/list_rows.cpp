#include "ui/kit/list_rows.h"

#include <QListWidget>
#include <algorithm>

namespace vl {

int ListRowHeight(const QListWidget* list) {
  if (list->count() > 0) return std::max(1, list->sizeHintForRow(0));
  // An empty list has no row to ask: a list alike with one row answers.
  QListWidget probe;
  probe.setFont(list->font());
  probe.setStyle(list->style());
  probe.addItem(QStringLiteral("0"));
  return std::max(1, probe.sizeHintForRow(0));
}

int WholeRowsHeight(const QListWidget* list, int asked) {
  const int frame = 2 * list->frameWidth();
  const int row = ListRowHeight(list);
  const int rows = std::max(0, (asked - frame) / row);
  return rows * row + frame;
}

}  // namespace vl
