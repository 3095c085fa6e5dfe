/*
 * Serves the Parallel pane's rows to a Qt table. Column 0 is the verse label, and each later
 * column is one compared Bible's cell text. Extra roles carry fonts, alignment, the caret and
 * highlight backgrounds, and query marks. SetRows resets the model and converts each Bible cell to
 * a QString once, into shown_. SetQuery, SetCaretRow and SetHighlights only signal the roles they
 * change, so views repaint without a reset. Every row is expected to hold one cell per title, with
 * cell 0 (the Bible shown) kept for copying but never given a column.
 */
#include "ui/panes/parallel/parallel_model.h"

#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QPoint>

#include "core/canon/reference_text.h"
#include "core/parallel/parallel_text.h"
#include "ui/kit/highlight_colours.h"
#include "ui/kit/qt_text.h"
#include "core/text/utf8.h"

namespace vl {

void ParallelModel::SetRows(std::vector<std::string> titles, std::vector<ColumnForm> forms,
                            std::vector<ParallelRow> rows, bool wholeReferences) {
  beginResetModel();
  titles_ = std::move(titles);
  forms_ = std::move(forms);
  // A short forms list is padded with defaults (Windows-1252, left to right), so forms_[column] is
  // valid for every title.
  forms_.resize(titles_.size());
  rows_ = std::move(rows);
  // Rows are labelled by verse number only when whole references were not asked for and every row
  // shares the first row's book and chapter. For example, John 3:16 and 3:17 show "16" and "17";
  // adding John 4:1 makes every label a full reference. With no rows the loop never runs, so
  // rows_.front() is not read.
  oneChapter_ = !wholeReferences;
  for (const ParallelRow& row : rows_) {
    oneChapter_ = oneChapter_ && row.key.book == rows_.front().key.book && row.key.chapter == rows_.front().key.chapter;
  }
  // Converted once: a long chapter is painted and measured many times.
  shown_.clear();
  // std::max keeps the count at zero when titles is empty and BibleColumns() is -1.
  shown_.reserve(rows_.size() * static_cast<std::size_t>(std::max(BibleColumns(), 0)));
  for (const ParallelRow& row : rows_) {
    // Cell 0 is skipped: shown_ holds only the cells that have table columns.
    for (std::size_t cell = 1; cell < row.cells.size(); ++cell) {
      const ParallelCell& c = row.cells[cell];
      // A cell whose Bible lacks the book shows a "Not in" note instead of text, drawn in the
      // italic noteFont_.
      shown_.push_back(c.kind == ParallelCell::Kind::NoBook
                           ? QStringLiteral("Not in %1").arg(QString::fromStdString(titles_[cell]))
                           : ToQString(c.text, forms_[cell].encoding));
    }
  }
  // Old row numbers mean nothing for the new rows, so the caret mark is cleared until the pane
  // sets it again.
  caretRow_ = -1;
  endResetModel();
}

void ParallelModel::SetQuery(std::optional<std::string> query, bool wordSearch, bool ignoreAccents) {
  query_ = std::move(query);
  wordSearch_ = wordSearch;
  ignoreAccents_ = ignoreAccents;
  // Only the Bible columns are signalled, because column 0 never has marks.
  if (!rows_.empty()) Q_EMIT dataChanged(index(0, 1), index(rowCount() - 1, columnCount() - 1), {kMarksRole});
}

void ParallelModel::SetFont(const QFont& font) {
  beginResetModel();
  font_ = font;
  noteFont_ = font;
  noteFont_.setItalic(true);
  endResetModel();
}

void ParallelModel::SetCaretRow(int row) {
  if (row == caretRow_) return;
  const int before = caretRow_;
  caretRow_ = row;
  // Both the old and the new caret rows repaint; -1 or a row past the end is skipped.
  for (const int changed : {before, row}) {
    if (changed >= 0 && changed < rowCount()) {
      Q_EMIT dataChanged(index(changed, 0), index(changed, columnCount() - 1), {Qt::BackgroundRole});
    }
  }
}

// Linear search returning the first row with that key, or -1 when no row has it.
int ParallelModel::RowOf(const VerseKey& key) const {
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (rows_[row].key == key) return static_cast<int>(row);
  }
  return -1;
}

int ParallelModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ParallelModel::columnCount(const QModelIndex& parent) const {
  // With no titles there are no columns at all, not even the verse column.
  return parent.isValid() || titles_.empty() ? 0 : BibleColumns() + 1;
}

// shown_ is row-major with BibleColumns() entries per row. With 3 Bible columns, row 2, column 1
// reads index 2*3 + 0 = 6.
QString ParallelModel::CellText(int row, int column) const {
  return shown_[static_cast<std::size_t>(row) * static_cast<std::size_t>(BibleColumns()) +
                static_cast<std::size_t>(column - 1)];
}

void ParallelModel::SetHighlights(std::map<VerseKey, int> colours) {
  if (colours == highlights_) return;
  highlights_ = std::move(colours);
  if (!rows_.empty()) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

QString ParallelModel::VerseLabel(const VerseKey& key) const {
  return oneChapter_ ? QString::number(key.verse) : ToQString(ReferenceText(key));
}

QVariant ParallelModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const int column = index.column();
  const ParallelRow& shown = rows_[static_cast<std::size_t>(row)];
  switch (role) {
    case Qt::DisplayRole:
      return column == 0 ? VerseLabel(shown.key) : CellText(row, column);
    case Qt::FontRole:
      if (column > 0 && shown.cells[static_cast<std::size_t>(column)].kind == ParallelCell::Kind::NoBook) {
        return noteFont_;
      }
      return font_;
    case Qt::TextAlignmentRole:
      // Right-to-left Bibles are set against the right edge. The verse column is also
      // right-aligned, so its labels sit next to the text.
      if (column > 0 && forms_[static_cast<std::size_t>(column)].rightToLeft) return QVariant(Qt::AlignRight | Qt::AlignTop);
      return column == 0 ? QVariant(Qt::AlignRight | Qt::AlignTop) : QVariant(Qt::AlignLeft | Qt::AlignTop);
    case Qt::BackgroundRole:
      // The caret row takes priority over a highlight and tints every column, the verse column
      // included, with the palette's Highlight colour at alpha 48 of 255.
      if (row == caretRow_) {
        QColor caret = QPalette().color(QPalette::Highlight);
        caret.setAlpha(48);
        return QBrush(caret);
      }
      // Highlights colour only the Bible columns, never the verse label.
      if (const auto colour = highlights_.find(shown.key); colour != highlights_.end() && column > 0) {
        return QBrush(HighlightColour(colour->second, IsDarkPalette(QPalette())));
      }
      return {};
    case kMarksRole: {
      if (column == 0 || !query_) return {};
      const TextEncoding encoding = forms_[static_cast<std::size_t>(column)].encoding;
      const std::string& text = shown.cells[static_cast<std::size_t>(column)].text;
      // The marks are found in the cell's own bytes and drawn on its UTF-16 form.
      const auto position = [&](std::size_t offset) {
        if (encoding == TextEncoding::kWindows1252) return static_cast<int>(offset);
        return static_cast<int>(utf8::Utf16Length(std::string_view(text).substr(0, offset)));
      };
      QList<QPoint> marks;
      const MatchRules rules{encoding, wordSearch_, ignoreAccents_};
      // The UTF-8 query is converted into the cell's own encoding so it is compared byte for byte
      // with the cell text.
      for (const TextSpan& mark : QueryMarks(text, FromUtf8(*query_, encoding), rules)) {
        const int start = position(mark.start);
        marks.push_back(QPoint(start, position(mark.start + mark.length) - start));
      }
      return QVariant::fromValue(marks);
    }
    default:
      return {};
  }
}

QVariant ParallelModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (section == 0) return QStringLiteral("Verse");
  // The section indexes titles_ directly. Title 0, the Bible shown, has no header, because section
  // 0 is "Verse".
  return QString::fromStdString(titles_[static_cast<std::size_t>(section)]);
}

std::vector<ParallelRow> ParallelModel::RowsInUtf8(const std::vector<int>& rows) const {
  std::vector<ParallelRow> copied;
  for (const int row : rows) {
    ParallelRow converted = rows_[static_cast<std::size_t>(row)];
    // Every cell, cell 0 included, is re-encoded from its column's encoding. Cells beyond forms_
    // are left unchanged.
    for (std::size_t cell = 0; cell < converted.cells.size() && cell < forms_.size(); ++cell) {
      converted.cells[cell].text = ToUtf8(converted.cells[cell].text, forms_[cell].encoding);
    }
    copied.push_back(std::move(converted));
  }
  return copied;
}

}  // namespace vl
