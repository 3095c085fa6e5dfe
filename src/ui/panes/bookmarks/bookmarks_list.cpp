#include "ui/panes/bookmarks/bookmarks_list.h"

#include <QHeaderView>
#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/canon/reference_text.h"
#include "ui/kit/event_guard.h"

namespace vl {
namespace {

enum Column { kReference, kFirstWords, kDate, kFolder, kColumns };

// The index of the bookmark a row shows, in bookmarks_.
constexpr int kIndexRole = Qt::UserRole;

// '2026-12-13T09:55:12Z' as '2026-12-13'.
QString ShownDate(const std::string& created) { return QString::fromStdString(created.substr(0, 10)); }

bool IsUndo(QKeyEvent* key) { return key->matches(QKeySequence::Undo); }
bool IsEnter(QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }
bool IsDelete(QKeyEvent* key) { return key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier; }

}  // namespace

BookmarksList::BookmarksList(NotesStore& store, FirstWords firstWords, QWidget* parent)
    : QWidget(parent), store_(store), firstWords_(std::move(firstWords)) {
  filter_ = new QLineEdit(this);
  filter_->setObjectName("txtBookmarkFilter");
  filter_->setPlaceholderText(tr("Filter"));
  filter_->setClearButtonEnabled(true);
  list_ = new QTreeWidget(this);
  list_->setObjectName("lstBookmarks");
  list_->setColumnCount(kColumns);
  list_->setHeaderLabels({tr("Reference"), tr("Text"), tr("Date"), tr("Folder")});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);  // 10,000 rows fill at once
  list_->setAllColumnsShowFocus(true);
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(kFirstWords, QHeaderView::Stretch);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(filter_);
  layout->addWidget(list_);
  setFocusProxy(list_);

  connect(filter_, &QLineEdit::textChanged, this, [this] { Fill(CurrentRange()); });
  connect(list_, &QTreeWidget::itemActivated, this, [this] { OpenCurrent(); });
  list_->installEventFilter(this);
  filter_->installEventFilter(this);
  Reload();
}

void BookmarksList::Reload() {
  const std::optional<VerseRange> keep = CurrentRange();
  Guarded([&] { bookmarks_ = store_.Bookmarks(); });
  Fill(keep);
}

std::optional<VerseRange> BookmarksList::CurrentRange() const {
  const QTreeWidgetItem* row = list_->currentItem();
  if (!row) return std::nullopt;
  return bookmarks_[static_cast<std::size_t>(row->data(0, kIndexRole).toInt())].range;
}

void BookmarksList::Fill(const std::optional<VerseRange>& keep) {
  const QString wanted = filter_->text().trimmed();
  list_->setUpdatesEnabled(false);
  list_->clear();
  QList<QTreeWidgetItem*> rows;
  QTreeWidgetItem* current = nullptr;
  for (std::size_t i = 0; i < bookmarks_.size(); ++i) {
    const Bookmark& b = bookmarks_[i];
    const QStringList columns{QString::fromStdString(ReferenceText(b.range)),
                              firstWords_ ? firstWords_(b.range) : QString(), ShownDate(b.created),
                              QString::fromStdString(b.folder)};
    if (!wanted.isEmpty() &&
        std::none_of(columns.begin(), columns.end(), [&](const QString& c) { return c.contains(wanted, Qt::CaseInsensitive); })) {
      continue;
    }
    auto* row = new QTreeWidgetItem(columns);
    row->setData(0, kIndexRole, static_cast<int>(i));
    if (keep && b.range == *keep) current = row;
    rows.append(row);
  }
  list_->addTopLevelItems(rows);
  list_->setCurrentItem(current ? current : list_->topLevelItem(0));
  list_->setUpdatesEnabled(true);
}

std::vector<VerseRange> BookmarksList::ListedRanges() const {
  std::vector<VerseRange> ranges;
  for (int r = 0; r < list_->topLevelItemCount(); ++r) {
    ranges.push_back(bookmarks_[static_cast<std::size_t>(list_->topLevelItem(r)->data(0, kIndexRole).toInt())].range);
  }
  return ranges;
}

void BookmarksList::OpenCurrent() {
  if (const std::optional<VerseRange> range = CurrentRange()) Q_EMIT openRequested(*range);
}

void BookmarksList::RemoveCurrent() {
  const std::optional<VerseRange> range = CurrentRange();
  if (!range) return;
  const int place = list_->indexOfTopLevelItem(list_->currentItem());
  Guarded([&] {
    if (std::optional<Bookmark> removed = store_.RemoveBookmark(*range)) removed_.push_back(std::move(*removed));
  });
  Reload();
  // The row that took the removed one's place, so that Delete can go on.
  list_->setCurrentItem(list_->topLevelItem(std::min(place, list_->topLevelItemCount() - 1)));
}

void BookmarksList::UndoRemove() {
  if (removed_.empty()) return;
  const Bookmark bookmark = removed_.back();
  if (!Guarded([&] { store_.AddBookmark(bookmark); })) return;
  removed_.pop_back();
  Guarded([&] { bookmarks_ = store_.Bookmarks(); });
  Fill(bookmark.range);
}

bool BookmarksList::Guarded(const std::function<void()>& change) {
  try {
    change();
    return true;
  } catch (const AppError& e) {
    Q_EMIT storeFailed(ErrorMessage(e));
    return false;
  }
}

bool BookmarksList::eventFilter(QObject* watched, QEvent* event) {
  const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (!isKey) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const bool inList = watched == list_;
  const bool ours = IsEnter(key) || (inList && (IsDelete(key) || IsUndo(key)));
  if (!ours) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::ShortcutOverride) {
    // Taken here before any window-wide shortcut on the same keys.
    event->accept();
    return true;
  }
  if (IsEnter(key)) {
    OpenCurrent();
  } else if (IsDelete(key)) {
    RemoveCurrent();
  } else {
    UndoRemove();
  }
  return true;
}

}  // namespace vl
