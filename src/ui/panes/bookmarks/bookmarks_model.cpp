/*
 * Presents bookmarks as a four-column table: bookmarks_ holds them all, and listed_ holds the
 * indexes the filter keeps, so every row number the view uses passes through listed_. Cell builds
 * each cell when it is asked for. The verse's words come from the firstWords_ callback and are
 * cached in words_ by bookmark index until the bookmarks or the Bible change. A typed folder goes
 * out through onFolder and changes the row only when onFolder returns true.
 */
#include "ui/panes/bookmarks/bookmarks_model.h"

#include "core/canon/reference_text.h"

namespace vl {
namespace {

// '2026-12-13T09:55:12Z' as '2026-12-13'.
QString ShownDate(const std::string& created) { return QString::fromStdString(created.substr(0, 10)); }

}  // namespace

BookmarksModel::BookmarksModel(FirstWords firstWords, QObject* parent)
    : QAbstractTableModel(parent), firstWords_(std::move(firstWords)) {}

void BookmarksModel::SetBookmarks(std::vector<Bookmark> bookmarks) {
  // The reset brackets the swap so views drop every index. words_ is cleared because its keys
  // index the old vector.
  beginResetModel();
  bookmarks_ = std::move(bookmarks);
  words_.clear();
  Refilter();
  endResetModel();
}

void BookmarksModel::SetFilter(const QString& filter) {
  beginResetModel();
  // Trimmed, so " gen " matches as "gen", and a filter of spaces alone lists everything.
  filter_ = filter.trimmed();
  Refilter();
  endResetModel();
}

void BookmarksModel::ForgetFirstWords() {
  words_.clear();
  // With no filter the rows stay the same, so only the words column is redrawn and read again as
  // needed. With a filter the words take part in matching, so the filter runs again and resets the
  // model.
  if (filter_.isEmpty()) {
    if (!listed_.empty()) Q_EMIT dataChanged(index(0, kFirstWords), index(rowCount() - 1, kFirstWords));
  } else {
    SetFilter(filter_);
  }
}

void BookmarksModel::Refilter() {
  listed_.clear();
  listed_.reserve(bookmarks_.size());
  for (std::size_t i = 0; i < bookmarks_.size(); ++i) {
    // An empty filter lists every bookmark without building any cell. Otherwise columns are tried
    // in order until one matches, so a match in the reference skips reading the words.
    bool wanted = filter_.isEmpty();
    for (int column = 0; column < kColumns && !wanted; ++column) {
      wanted = Cell(i, column).contains(filter_, Qt::CaseInsensitive);
    }
    if (wanted) listed_.push_back(i);
  }
}

int BookmarksModel::RowOf(const VerseRange& range) const {
  for (std::size_t row = 0; row < listed_.size(); ++row) {
    // A linear scan that returns the first listed bookmark with this range.
    if (bookmarks_[listed_[row]].range == range) return static_cast<int>(row);
  }
  return -1;
}

const QString& BookmarksModel::WordsOf(std::size_t bookmark) const {
  auto found = words_.find(bookmark);
  if (found == words_.end()) {
    // Without a callback the words are empty, and that empty text is cached like any other.
    found = words_.emplace(bookmark, firstWords_ ? firstWords_(bookmarks_[bookmark].range) : QString()).first;
  }
  return found->second;
}

QString BookmarksModel::Cell(std::size_t bookmark, int column) const {
  const Bookmark& b = bookmarks_[bookmark];
  switch (column) {
    case kReference: return QString::fromStdString(ReferenceText(b.range));
    case kFirstWords: return WordsOf(bookmark);
    case kDate: return ShownDate(b.created);
    case kFolder: return QString::fromStdString(b.folder);
    default: return {};
  }
}

int BookmarksModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(listed_.size());
}

int BookmarksModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant BookmarksModel::data(const QModelIndex& index, int role) const {
  // The edit role gets the same text, so the folder editor opens holding the current folder.
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return Cell(listed_[static_cast<std::size_t>(index.row())], index.column());
}

QVariant BookmarksModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const kTitles[kColumns] = {"Reference", "Text", "Date", "Folder"};
  // Titles go through tr; a section outside the columns gets no title.
  return section >= 0 && section < kColumns ? tr(kTitles[section]) : QVariant();
}

Qt::ItemFlags BookmarksModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // Only the folder column is editable.
  if (index.column() == kFolder) flags |= Qt::ItemIsEditable;
  return flags;
}

bool BookmarksModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() != kFolder || role != Qt::EditRole) return false;
  Bookmark& bookmark = bookmarks_[listed_[static_cast<std::size_t>(index.row())]];
  // The folder is trimmed, and an empty one is allowed. onFolder must be set and must accept it,
  // or nothing changes and false is returned.
  const QString folder = value.toString().trimmed();
  if (!onFolder || !onFolder(bookmark.range, folder)) return false;
  bookmark.folder = folder.toStdString();
  Q_EMIT dataChanged(index, index);
  return true;
}

}  // namespace vl
