#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/notes/notes_store.h"

namespace vl {

// The bookmarks as rows of reference, first words of the verse, date and
// folder, narrowed by a filter. Rows are made as the view asks for them, so
// that ten thousand bookmarks list at once; the verse's words are read only
// for the rows shown, or for all of them once a filter needs them.
class BookmarksModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kReference, kFirstWords, kDate, kFolder, kColumns };
  // The start of a verse's text in the Bible shown; empty when it has none.
  using FirstWords = std::function<QString(const VerseRange&)>;

  explicit BookmarksModel(FirstWords firstWords, QObject* parent = nullptr);

  void SetBookmarks(std::vector<Bookmark> bookmarks);
  // Letter case aside, in any column; empty lists every bookmark.
  void SetFilter(const QString& filter);
  // The verses' words changed: another Bible is shown.
  void ForgetFirstWords();

  const Bookmark& BookmarkAt(int row) const { return bookmarks_[listed_[static_cast<std::size_t>(row)]]; }
  // The row listing the range; -1 when the filter leaves it out.
  int RowOf(const VerseRange& range) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A folder typed into its cell; the store is changed through onFolder.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  std::function<bool(const VerseRange&, const QString&)> onFolder;

 private:
  QString Cell(std::size_t bookmark, int column) const;
  const QString& WordsOf(std::size_t bookmark) const;
  void Refilter();

  FirstWords firstWords_;
  std::vector<Bookmark> bookmarks_;
  std::vector<std::size_t> listed_;  // indexes into bookmarks_, in order
  QString filter_;
  mutable std::unordered_map<std::size_t, QString> words_;  // by index, read once
};

}  // namespace vl
