#pragma once

#include "core/canon/bible_books.h"
#include "core/reading/reading_history.h"

class QComboBox;
class QListWidget;

namespace vl {

// The testament box lists the testaments the Bible has, each entry holding
// its testament index (0 Old, 1 New): a New Testament alone lists one.
// Filling it runs no handler and leaves it without a selection.
void FillTestaments(QComboBox* box, const BibleBooks& books);
// The testament of the entry shown, or -1.
int ShownTestament(const QComboBox* box);
// The entry of a testament, or -1 when the box does not list it.
int EntryOfTestament(const QComboBox* box, int testament);

// The main window's testament box, book list and chapter list, moved the
// way the session restore moves them: testament, book, chapter, each
// selection running its handler.
struct MainLists {
  QComboBox* testaments = nullptr;
  QListWidget* books = nullptr;
  QListWidget* chapters = nullptr;

  ListRows Rows() const;
  // Rows the lists lack are left unselected. With showAgain the chapter's
  // handler runs even when the lists already stand there.
  void MoveTo(const ListRows& rows, bool showAgain = false) const;
};

}  // namespace vl
