#include "ui/windows/main/main_lists.h"

#include <QComboBox>
#include <QListWidget>

namespace vl {

ListRows MainLists::Rows() const { return {testaments->currentIndex(), books->currentRow(), chapters->currentRow()}; }

void MainLists::MoveTo(const ListRows& rows, bool showAgain) const {
  if (rows.testament < 0 || rows.testament >= testaments->count()) return;
  testaments->setCurrentIndex(rows.testament);
  books->setCurrentRow(rows.book >= 0 && rows.book < books->count() ? rows.book : -1);
  const int chapter = rows.chapter >= 0 && rows.chapter < chapters->count() ? rows.chapter : -1;
  // No row selected runs no handler; the row set next then does.
  if (showAgain && chapter >= 0 && chapters->currentRow() == chapter) chapters->setCurrentRow(-1);
  chapters->setCurrentRow(chapter);
}

}  // namespace vl
