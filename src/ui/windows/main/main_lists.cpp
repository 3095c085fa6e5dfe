/*
 * Keeps the testament box, book list and chapter list in step through the testament index stored
 * as each box entry's data. Reading and moving go through that data rather than through entry
 * positions, because the positions shift when only one testament is listed.
 */
#include "ui/windows/main/main_lists.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace vl {

void FillTestaments(QComboBox* box, const BibleBooks& books) {
  const QSignalBlocker quiet(box);
  box->clear();
  if (books.HasTestament(0)) box->addItem(QStringLiteral("Old Testament"), 0);
  if (books.HasTestament(1)) box->addItem(QStringLiteral("New Testament"), 1);
  box->setCurrentIndex(-1);
}

int ShownTestament(const QComboBox* box) {
  const int entry = box->currentIndex();
  // With only the New Testament listed, entry 0 holds data 1, so 1 is returned, not 0.
  return entry < 0 ? -1 : box->itemData(entry).toInt();
}

int EntryOfTestament(const QComboBox* box, int testament) { return testament < 0 ? -1 : box->findData(testament); }

ListRows MainLists::Rows() const { return {ShownTestament(testaments), books->currentRow(), chapters->currentRow()}; }

void MainLists::MoveTo(const ListRows& rows, bool showAgain) const {
  const int entry = EntryOfTestament(testaments, rows.testament);
  // An unlisted testament leaves all three lists where they stand.
  if (entry < 0) return;
  testaments->setCurrentIndex(entry);
  // A row out of range, such as 70 in a list of 66, becomes -1 and clears the selection.
  books->setCurrentRow(rows.book >= 0 && rows.book < books->count() ? rows.book : -1);
  const int chapter = rows.chapter >= 0 && rows.chapter < chapters->count() ? rows.chapter : -1;
  // No row selected runs no handler; the row set next then does.
  if (showAgain && chapter >= 0 && chapters->currentRow() == chapter) chapters->setCurrentRow(-1);
  chapters->setCurrentRow(chapter);
}

}  // namespace vl
