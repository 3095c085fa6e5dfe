/*
 * Presents a concordance listing as a two-level tree, books at the top and their verses under
 * them. The internal id alone tells the level: 0 for a book, the book's row + 1 for a verse, so
 * parent() and VerseOf find the book without pointers. A verse row maps to a listing index through
 * its book's firstVerse, so the verses of each book must stand together from that index. A new
 * listing replaces the old one inside a model reset.
 */
#include "ui/panes/wordstudy/concordance_model.h"

#include "core/canon/english_books.h"
#include "core/canon/reference_text.h"
#include "ui/kit/qt_text.h"

namespace vl {
namespace {

// A verse's row carries its book's row + 1 as its internal id; a book's row 0.
constexpr quintptr kBookRow = 0;

// Counted(1, "verse", "verses") gives "1 verse"; Counted(3, ...) gives "3 verses".
QString Counted(std::size_t n, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

}  // namespace

// The reset makes views drop every index they hold, since an old id may name a book the new
// listing lacks.
void ConcordanceModel::SetListing(ConcordanceListing listing) {
  beginResetModel();
  listing_ = std::move(listing);
  endResetModel();
}

// A verse at row 2 with id 4 belongs to book row 3 and gives books[3].firstVerse + 2.
std::optional<std::size_t> ConcordanceModel::VerseOf(const QModelIndex& index) const {
  if (!index.isValid() || index.internalId() == kBookRow) return std::nullopt;
  const ConcordanceBook& book = listing_.concordance.books[index.internalId() - 1];
  return book.firstVerse + static_cast<std::size_t>(index.row());
}

std::vector<std::size_t> ConcordanceModel::VersesOf(const QModelIndex& index) const {
  if (!index.isValid()) return {};
  if (const std::optional<std::size_t> verse = VerseOf(index)) return {*verse};
  // A book's row gives all its verses in order, from firstVerse through firstVerse + verses - 1;
  // none when its count is zero.
  const ConcordanceBook& book = listing_.concordance.books[static_cast<std::size_t>(index.row())];
  std::vector<std::size_t> verses(book.verses);
  for (std::size_t i = 0; i < book.verses; ++i) verses[i] = book.firstVerse + i;
  return verses;
}

// A linear search over the books; a verse past every book's range gives an invalid index. The
// index found is in the reference column.
QModelIndex ConcordanceModel::IndexOfVerse(std::size_t verse) const {
  const auto& books = listing_.concordance.books;
  for (std::size_t b = 0; b < books.size(); ++b) {
    if (verse >= books[b].firstVerse && verse < books[b].firstVerse + books[b].verses) {
      return createIndex(static_cast<int>(verse - books[b].firstVerse), kReference, static_cast<quintptr>(b + 1));
    }
  }
  return {};
}

QModelIndex ConcordanceModel::index(int row, int column, const QModelIndex& parent) const {
  if (!hasIndex(row, column, parent)) return {};
  if (!parent.isValid()) return createIndex(row, column, kBookRow);
  // Children carry their parent's row + 1, so even book row 0's verses get id 1 and never look
  // like a book.
  return createIndex(row, column, static_cast<quintptr>(parent.row() + 1));
}

QModelIndex ConcordanceModel::parent(const QModelIndex& child) const {
  if (!child.isValid() || child.internalId() == kBookRow) return {};
  // The parent is named in the reference column, the only column rowCount gives children.
  return createIndex(static_cast<int>(child.internalId() - 1), kReference, kBookRow);
}

int ConcordanceModel::rowCount(const QModelIndex& parent) const {
  const auto& books = listing_.concordance.books;
  if (!parent.isValid()) return static_cast<int>(books.size());
  // Only a book's reference cell has children; its counts cell and every verse cell are leaves.
  if (parent.internalId() != kBookRow || parent.column() != kReference) return 0;
  return static_cast<int>(books[static_cast<std::size_t>(parent.row())].verses);
}

int ConcordanceModel::columnCount(const QModelIndex&) const { return kColumns; }

QVariant ConcordanceModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (const std::optional<std::size_t> verse = VerseOf(index)) return VerseData(*verse, index.column(), role);
  return BookData(listing_.concordance.books[static_cast<std::size_t>(index.row())], index.column(), role);
}

QVariant ConcordanceModel::BookData(const ConcordanceBook& book, int column, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (column == kReference) return QString::fromUtf8(EnglishBookName(book.book));
  // The counts column reads like "3 verses, 5 times".
  return Counted(book.verses, "verse", "verses") + QStringLiteral(", ") + Counted(book.occurrences, "time", "times");
}

QVariant ConcordanceModel::VerseData(std::size_t verse, int column, int role) const {
  if (column == kReference && role == Qt::DisplayRole) {
    return QString::fromStdString(ReferenceText(listing_.concordance.verses[verse].key));
  }
  // A verse's text cell answers only the display and marks roles; every other column and role is
  // empty.
  if (column != kText) return {};
  if (role == Qt::DisplayRole) return ToQString(listing_.texts[verse], listing_.encoding);
  if (role == kMarksRole) {
    QList<int> marks;
    // The marks go out flattened as start, length, start, length, the pairs MarkedTextDelegate
    // reads back.
    for (const WordSpan& word : listing_.marks[verse]) marks << static_cast<int>(word.start) << static_cast<int>(word.length);
    return QVariant::fromValue(marks);
  }
  return {};
}

QVariant ConcordanceModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == kReference ? QStringLiteral("Reference") : QStringLiteral("Verse");
}

}  // namespace vl
