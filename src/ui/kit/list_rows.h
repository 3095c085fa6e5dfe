#pragma once

class QListWidget;

namespace vl {

// The height of a row of the list, also while it is empty.
int ListRowHeight(const QListWidget* list);

// The greatest height, in pixels, not above the one asked for, at which the
// list shows only whole rows (its frame included); a list box rounds its
// height so.
int WholeRowsHeight(const QListWidget* list, int asked);

}  // namespace vl
