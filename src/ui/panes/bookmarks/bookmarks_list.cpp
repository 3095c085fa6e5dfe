/*
 * Builds the Bookmarks pane's list widget: a filter box above a tree view of a BookmarksModel, fed
 * from UserNotes. Reload reads the bookmarks from the store. It runs when the pane is shown after
 * being marked stale, and at once when the bookmarks change while the pane is visible.
 * CurrentRange and SetCurrent keep the same bookmark current across reloads and filter changes.
 * One event filter on both the list and the box takes their keys, and claims ShortcutOverride so
 * window shortcuts on the same keys do not act. changing_ marks changes the list makes itself, so
 * the changed signal does not reload during them.
 */
#include "ui/panes/bookmarks/bookmarks_list.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/kit/key_notes.h"
#include "ui/reader/user_notes.h"

namespace vl {
namespace {

// Undo goes by the platform's sequence, not a fixed key. Delete, F2 and Down need no modifier at
// all, while Enter is matched whatever modifiers are held.
bool IsUndo(QKeyEvent* key) { return key->matches(QKeySequence::Undo); }
bool IsEnter(QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }
bool IsDelete(QKeyEvent* key) { return key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier; }
bool IsRename(QKeyEvent* key) { return key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier; }
bool IsDown(QKeyEvent* key) { return key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier; }

}  // namespace

BookmarksList::BookmarksList(UserNotes& notes, FirstWords firstWords, QWidget* parent)
    : QWidget(parent), notes_(notes), model_(new BookmarksModel(std::move(firstWords), this)) {
  filter_ = new QLineEdit(this);
  filter_->setObjectName("txtBookmarkFilter");
  filter_->setPlaceholderText(tr("Filter bookmarks"));
  filter_->setClearButtonEnabled(true);
  list_ = new QTreeView(this);
  list_->setObjectName("lstBookmarks");
  list_->setModel(model_);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);  // F2 names the folder, whatever the column
  // The reference, date and folder fit their text; the verse's words take
  // what is left, cut short where the pane is narrow. Only the rows near
  // those shown are measured, and never the verses' words.
  QHeaderView* header = list_->header();
  header->setStretchLastSection(false);
  header->setResizeContentsPrecision(0);
  for (const int column : {BookmarksModel::kReference, BookmarksModel::kDate, BookmarksModel::kFolder}) {
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  header->setSectionResizeMode(BookmarksModel::kFirstWords, QHeaderView::Stretch);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(filter_);
  layout->addWidget(list_);
  NoteKeys(*list_, {{QKeySequence(Qt::Key_Return), tr("Show the bookmark's verse")},
                    {QKeySequence(Qt::Key_Delete), tr("Remove the bookmark")},
                    {QKeySequence(QKeySequence::Undo), tr("Bring the bookmark removed back")},
                    {QKeySequence(Qt::Key_F2), tr("Name the bookmark's folder")}});
  NoteKeys(*filter_, {{QKeySequence(Qt::Key_Down), tr("Into the list")},
                      {QKeySequence(Qt::Key_Return), tr("Show the first bookmark listed")}});

  // The model calls this when a folder is typed. changing_ stays set across Apply so the changed
  // signal from this edit does not reload the list, because the model writes the folder into its
  // own row after this returns true. On false the row keeps its old folder.
  model_->onFolder = [this](const VerseRange& range, const QString& folder) {
    changing_ = true;
    const bool done = notes_.Apply(UserNotes::kBookmarks,
                                   [&](NotesStore& store) { store.SetBookmarkFolder(range, folder.toStdString()); });
    changing_ = false;
    return done;
  };
  // The filter rebuilds the rows. The bookmark that was current stays current while still listed;
  // otherwise row 0 becomes current.
  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    const std::optional<VerseRange> keep = CurrentRange();
    model_->SetFilter(text);
    SetCurrent(keep, 0);
  });
  connect(list_, &QTreeView::activated, this, [this] { OpenCurrent(); });
  // Only bookmark changes count, and those marked by changing_ are skipped. RemoveCurrent leaves
  // changing_ unset, so a removal reloads the list through this path.
  connect(&notes_, &UserNotes::changed, this, [this](int changes) {
    if (changing_ || !(changes & UserNotes::kBookmarks)) return;
    // Ten thousand bookmarks are read again only where someone sees them.
    if (isVisible()) {
      Reload();
    } else {
      stale_ = true;
    }
  });
  list_->installEventFilter(this);
  filter_->installEventFilter(this);
  stale_ = true;  // read when first shown: a closed pane costs the start nothing
}

// Reload runs before the base showEvent, so the rows are up to date when first drawn.
void BookmarksList::showEvent(QShowEvent* event) {
  if (stale_) Reload();
  QWidget::showEvent(event);
}

// Both the bookmark and its row number are kept. When the bookmark is gone, the same row, clamped,
// becomes current: removing row 4 of 10 leaves row 4 current, now the next bookmark, and removing
// row 9 of 10 clamps to row 8.
void BookmarksList::Reload() {
  stale_ = false;
  const std::optional<VerseRange> keep = CurrentRange();
  const int row = list_->currentIndex().row();
  std::vector<Bookmark> bookmarks;
  notes_.Read([&](const NotesStore& store) { bookmarks = store.Bookmarks(); });
  model_->SetBookmarks(std::move(bookmarks));
  SetCurrent(keep, row);
}

// The cached words are dropped and read again from the new Bible as rows are drawn, or at once
// when a filter needs them.
void BookmarksList::BibleChanged() { model_->ForgetFirstWords(); }

std::optional<VerseRange> BookmarksList::CurrentRange() const {
  const QModelIndex current = list_->currentIndex();
  // No current row, as in an empty list, gives no range.
  if (!current.isValid()) return std::nullopt;
  return model_->BookmarkAt(current.row()).range;
}

// The bookmark kept if still listed, else the row that took its place.
void BookmarksList::SetCurrent(const std::optional<VerseRange>& range, int orRow) {
  const int rows = model_->rowCount();
  // With no rows, the current index is left alone.
  if (rows == 0) return;
  int row = range ? model_->RowOf(*range) : -1;
  // A range the filter hides, or no range, falls back to orRow clamped into the rows: 12 with 5
  // rows gives 4, and -1 gives 0.
  if (row < 0) row = std::clamp(orRow, 0, rows - 1);
  list_->setCurrentIndex(model_->index(row, BookmarksModel::kReference));
}

QWidget* BookmarksList::KeyboardTarget() const { return list_; }

std::vector<VerseRange> BookmarksList::ListedRanges() const {
  std::vector<VerseRange> ranges;
  // Only the rows the filter leaves, in their listed order.
  for (int row = 0; row < model_->rowCount(); ++row) ranges.push_back(model_->BookmarkAt(row).range);
  return ranges;
}

QStringList BookmarksList::ListedAsText() const {
  QStringList lines;
  for (int row = 0; row < model_->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < BookmarksModel::kColumns; ++column) {
      // The display text of each column, so the date is the shortened one and missing words give
      // an empty cell.
      cells << model_->data(model_->index(row, column), Qt::DisplayRole).toString();
    }
    lines << cells.join(QLatin1Char('\t'));
  }
  return lines;
}

void BookmarksList::OpenCurrent() {
  if (const std::optional<VerseRange> range = CurrentRange()) Q_EMIT openRequested(*range);
}

void BookmarksList::RemoveCurrent() {
  const std::optional<VerseRange> range = CurrentRange();
  if (!range) return;
  std::optional<Bookmark> removed;
  notes_.Apply(UserNotes::kBookmarks, [&](NotesStore& store) { removed = store.RemoveBookmark(*range); });
  // removed_ grows only when RemoveBookmark returned a bookmark, so Ctrl+Z brings back only one
  // that was taken out.
  if (removed) removed_.push_back(std::move(*removed));
}

// The bookmark leaves removed_ only once the store has taken it back, so a failed add can be tried
// again. changing_ suppresses the signal's reload; Reload runs once here, then the restored
// bookmark is made current, or row 0 when the filter hides it.
void BookmarksList::UndoRemove() {
  if (removed_.empty()) return;
  const Bookmark bookmark = removed_.back();
  changing_ = true;
  const bool added = notes_.Apply(UserNotes::kBookmarks, [&](NotesStore& store) { store.AddBookmark(bookmark); });
  changing_ = false;
  if (!added) return;
  removed_.pop_back();
  Reload();
  SetCurrent(bookmark.range, 0);
}

void BookmarksList::EditFolder() {
  const QModelIndex current = list_->currentIndex();
  // The editor opens on the folder cell of the current row whatever column the cursor is in. The
  // view's edit triggers are off, so this is the only way in, and a typed folder goes through the
  // model's setData and onFolder.
  if (current.isValid()) list_->edit(model_->index(current.row(), BookmarksModel::kFolder));
}

bool BookmarksList::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses and shortcut overrides are looked at; every other event goes to the base
  // filter.
  const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (!isKey) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // While a folder is typed, the keys go to its editor, not here.
  const bool inList = watched == list_;
  const bool inFilter = watched == filter_;
  // Enter, Delete, Undo and F2 in the list, and Enter and Down in the filter box. Any other key,
  // or one of these with a modifier its test rejects, goes on unhandled.
  const bool ours = (inList && (IsEnter(key) || IsDelete(key) || IsUndo(key) || IsRename(key))) ||
                    (inFilter && (IsEnter(key) || IsDown(key)));
  if (!ours) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::ShortcutOverride) {
    // Taken here before any window-wide shortcut on the same keys.
    event->accept();
    // Accepting the override makes Qt deliver the key as a KeyPress to the widget, and that
    // KeyPress comes back through this filter.
    return true;
  }
  if (inFilter && IsEnter(key)) {
    // Enter in the filter opens the first bookmark it leaves.
    SetCurrent(std::nullopt, 0);
    // SetCurrent with no range makes row 0 current, and OpenCurrent emits openRequested for it.
    // With no rows listed, nothing opens.
    OpenCurrent();
  } else if (inFilter) {
    // Down goes on into the list.
    if (!list_->currentIndex().isValid()) SetCurrent(std::nullopt, 0);
    // Row 0 is made current first only when the list has no current row, so a list that had one
    // keeps its place.
    list_->setFocus(Qt::OtherFocusReason);
  } else if (IsEnter(key)) {
    OpenCurrent();
  } else if (IsDelete(key)) {
    RemoveCurrent();
  } else if (IsRename(key)) {
    EditFolder();
  } else {
    // Undo is the only list key left to reach this branch.
    UndoRemove();
  }
  // Every key that gets here was acted on and goes no further.
  return true;
}

}  // namespace vl
