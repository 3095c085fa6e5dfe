#pragma once

#include "core/reading/reading_history.h"

class QComboBox;
class QListWidget;

namespace vl {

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
