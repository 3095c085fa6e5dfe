#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/parallel/parallel_rows.h"
#include "core/text/text_encoding.h"
#include "core/search/occurrences.h"

namespace vl {

// The rows of the Parallel pane: the verse, then one column per Bible beside
// the passage. Each row's cells also hold the Bible shown (first, not shown
// here), for copying.
// How a column's Bible is written.
struct ColumnForm {
  TextEncoding encoding = TextEncoding::kWindows1252;
  bool rightToLeft = false;  // its cells set against the right edge
};

class ParallelModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Where the query stands in a cell: a list of QPoint(start, length).
  static constexpr int kMarksRole = Qt::UserRole + 1;

  using QAbstractTableModel::QAbstractTableModel;

  // titles: the Bible shown, then each column's, in UTF-8; each column's
  // cells are in its Bible's encoding (forms, one for each title). Rows
  // of a chapter or of verses of one chapter are labelled by their verse
  // number, others by the whole reference.
  void SetRows(std::vector<std::string> titles, std::vector<ColumnForm> forms, std::vector<ParallelRow> rows,
               bool wholeReferences);
  // A search's query (UTF-8), marked in every cell by the rules of the
  // cell's Bible; none for a chapter or lookup.
  void SetQuery(std::optional<std::string> query, bool wordSearch, bool ignoreAccents = false);
  void SetFont(const QFont& font);
  // The row shown marked as the caret's verse; -1 for none.
  void SetCaretRow(int row);
  // The reader's highlight colour (1 to 5) of each verse that has one.
  void SetHighlights(std::map<VerseKey, int> colours);

  const std::vector<ParallelRow>& Rows() const { return rows_; }
  const std::vector<std::string>& Titles() const { return titles_; }
  // The rows with every cell in UTF-8, for copying.
  std::vector<ParallelRow> RowsInUtf8(const std::vector<int>& rows) const;
  int RowOf(const VerseKey& key) const;
  // The Bible columns' count (the verse column aside).
  int BibleColumns() const { return static_cast<int>(titles_.size()) - 1; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QString CellText(int row, int column) const;
  QString VerseLabel(const VerseKey& key) const;

  std::vector<std::string> titles_;
  std::vector<ColumnForm> forms_;
  std::vector<ParallelRow> rows_;
  std::vector<QString> shown_;  // each shown cell as the table shows it, row by row
  bool oneChapter_ = true;
  std::optional<std::string> query_;
  bool wordSearch_ = true;
  bool ignoreAccents_ = false;
  QFont font_;
  std::map<VerseKey, int> highlights_;
  QFont noteFont_;
  int caretRow_ = -1;
};

}  // namespace vl
