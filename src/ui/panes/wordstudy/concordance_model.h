#pragma once

#include <QAbstractItemModel>
#include <optional>
#include <vector>

#include "ui/panes/wordstudy/concordance_listing.h"

// The concordance as a tree: a row per book with its counts, under it a row
// per verse (reference, then text with the tagged words marked).
namespace vl {

class ConcordanceModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  enum Column { kReference, kText, kColumns };
  // On a verse's text: the marked words as start, length pairs (QList<int>).
  static constexpr int kMarksRole = Qt::UserRole + 1;

  using QAbstractItemModel::QAbstractItemModel;

  void SetListing(ConcordanceListing listing);
  void Clear() { SetListing({}); }
  const ConcordanceListing& Listing() const { return listing_; }

  // The verse a row shows; none for a book's row.
  std::optional<std::size_t> VerseOf(const QModelIndex& index) const;
  // The verses a book's row holds, or the one a verse's row shows.
  std::vector<std::size_t> VersesOf(const QModelIndex& index) const;
  QModelIndex IndexOfVerse(std::size_t verse) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QVariant BookData(const ConcordanceBook& book, int column, int role) const;
  QVariant VerseData(std::size_t verse, int column, int role) const;

  ConcordanceListing listing_;
};

}  // namespace vl
