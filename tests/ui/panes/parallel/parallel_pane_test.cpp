// The Parallel pane through the main window, by its keys: three small
// Bibles, one of them lacking a verse and a book, side by side.
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/library/bible_library.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/pane.h"
#include "main_window_harness.h"
#include "ui/kit/highlight_colours.h"
#include "mini_bible.h"
#include "scoped_environment.h"
#include "tab_walk.h"

using namespace vl;
using namespace vl::test;

namespace {

// A long chapter, for scrolling: verse n says its number.
std::vector<std::string> LongChapter(const std::string& words) {
  std::vector<std::string> verses;
  for (int verse = 1; verse <= 60; ++verse) verses.push_back(std::to_string(verse) + " " + words + " " + std::to_string(verse) + ".");
  return verses;
}

// A long chapter whose first verse is longer than the 4,096 characters the
// passage view shows a line in at most: the view breaks it into pieces.
std::vector<std::string> ChapterAfterALongVerse(const std::string& words) {
  std::vector<std::string> verses = LongChapter(words);
  std::string longVerse = "1";
  while (longVerse.size() < 10000) longVerse += " " + words;
  verses.front() = longVerse + " 1.";
  return verses;
}

struct Names {
  std::string genesis, matthew, mark, luke, john, acts;
};

// Genesis, then the first five books of the New Testament, at their places.
void WriteBible(const TempFolder& root, const std::string& folder, const std::string& title, const Names& n,
                std::vector<std::string> johnThree, bool withActs) {
  std::vector<MiniBook> nt{{n.matthew, {{"1 Filler."}}},
                           {n.mark, {{"1 Filler."}}},
                           {n.luke, {{"1 Filler."}}},
                           {n.john, {LongChapter(n.john + " one"), ChapterAfterALongVerse(n.john + " two"), std::move(johnThree)}}};
  if (withActs) nt.push_back({n.acts, {{"1 " + n.acts + " one 1.", "2 " + n.acts + " one 2."}}});
  WriteMiniBible(root, folder, title, {{n.genesis, {{"1 " + n.genesis + " one 1."}}}}, nt);
}

// The program's own Bible, and two in the user's library: a Spanish one and
// one that lacks John 3:2 and the book of Acts.
class Library {
 public:
  Library() : stateHome_("XDG_STATE_HOME", PathToQString(state_.Path().string())) {
    WriteBible(ownSource_, "", "First Edition", {"Genesis", "Matthew", "Mark", "Luke", "John", "Acts"},
               {"1 There was a man of the Pharisees.", "2 The same came to Jesus by night.",
                "3 Jesus answered and said.", "4 Nicodemus saith unto him."},
               true);
    own_ = std::make_unique<DataFolder>(PathToQString(ownSource_.Path().string()));
    WriteBible(user_, "second", "Segunda Edici\xF3" "n", {"G\xE9nesis", "Mateo", "Marcos", "Lucas", "Juan", "Hechos"},
               {"1 Hab\xED" "a un hombre de los fariseos.", "2 Este vino a Jes\xFA" "s de noche.", "3 Respondi\xF3 Jes\xFA" "s.",
                "4 Nicodemo le dijo."},
               true);
    WriteBible(user_, "third", "Third Edition", {"Genesis", "Matthew", "Mark", "Luke", "John", "Acts"},
               {"1 A man named Nicodemus.", "3 Jesus replied.", "4 How can a man be born?"}, false);
  }

  std::unique_ptr<MainWindowHarness> Start() const {
    auto reader = std::make_unique<MainWindowHarness>(*own_);
    reader->services.userLibrary = PathToQString(user_.Path().string());
    if (!reader->Start()) qFatal("the reader did not start");
    return reader;
  }

  std::string Folder(const char* name) const { return (user_.Path() / name).string(); }
  const TempFolder& User() const { return user_; }

 private:
  TempFolder ownSource_{"versalume-own"};
  TempFolder user_{"versalume-library"};
  TempFolder state_{"versalume-state"};
  ScopedEnvironment stateHome_;
  std::unique_ptr<DataFolder> own_;
};

QTableView* Table(const MainWindowHarness& reader) { return reader.Child<QTableView>("tblParallel"); }
QListWidget* BibleList(const MainWindowHarness& reader) { return reader.Child<QListWidget>("lstParallelBibles"); }
Pane* ParallelPaneOf(const MainWindowHarness& reader) { return reader.Child<Pane>("Parallel"); }

QStringList Headers(const MainWindowHarness& reader) {
  const QAbstractItemModel* model = Table(reader)->model();
  QStringList headers;
  for (int column = 1; column < model->columnCount(); ++column) {
    headers << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  return headers;
}

// Each row as "verse|cell|cell".
QStringList Rows(const MainWindowHarness& reader) {
  const QAbstractItemModel* model = Table(reader)->model();
  QStringList rows;
  for (int row = 0; row < model->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) cells << model->index(row, column).data().toString();
    rows << cells.join(u'|');
  }
  return rows;
}

void OpenPaneByKey(MainWindowHarness& reader) {
  QTest::keyClick(&reader.window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
}

// The Bibles list's row that starts with title, its check flipped by Space.
void FlipByKeys(MainWindowHarness& reader, const QString& title) {
  QTest::keyClick(&reader.window, Qt::Key_M, Qt::AltModifier);
  QListWidget* list = BibleList(reader);
  QVERIFY(list->hasFocus());
  QTest::keyClick(list, Qt::Key_Home);
  while (!list->currentItem()->text().startsWith(title)) {
    const int before = list->currentRow();
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY2(list->currentRow() != before, qPrintable(title));
  }
  QTest::keyClick(list, Qt::Key_Space);
}

// The verse the view's caret is in, from the text at the caret's line.
QString CaretLine(const MainWindowHarness& reader) {
  const std::string& text = reader.View()->Text();
  std::size_t start = static_cast<std::size_t>(reader.View()->SelStart());
  while (start > 0 && text[start - 1] != '\n') --start;
  return ToQString(text.substr(start, text.find("\r\n", start) - start));
}

// The view's text from its top line on.
QString ViewTop(const MainWindowHarness& reader) {
  const PassageView* view = reader.View();
  return ToQString(view->Text().substr(static_cast<std::size_t>(view->OffsetAt(QPoint(0, 0))), 40));
}

bool RowInSight(QTableView* table, int row) {
  const QRect rect = table->visualRect(table->model()->index(row, 1));
  return rect.isValid() && table->viewport()->rect().intersects(rect);
}

}  // namespace

class ParallelPaneTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Ctrl+Shift+P and View › Parallel Bibles open it; the first time it
  // holds the other Bibles of the library, titled by their editions.
  void opensByKeyAndByMenu() {
    Library library;
    auto reader = library.Start();
    Pane* pane = ParallelPaneOf(*reader);
    QVERIFY(pane && !pane->isVisible());
    OpenPaneByKey(*reader);
    QVERIFY(pane->isVisible());
    QVERIFY(Table(*reader)->hasFocus());
    QCOMPARE(Headers(*reader), (QStringList{QStringLiteral("Segunda Edici\u00F3n"), QStringLiteral("Third Edition")}));
    OpenPaneByKey(*reader);
    QVERIFY(!pane->isVisible());

    QTest::keyClick(&reader->window, Qt::Key_V, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_L);
    QVERIFY(pane->isVisible());
  }

  // Space on a row of the list takes its Bible away or adds it, last.
  void choosesBiblesByKeys() {
    Library library;
    auto reader = library.Start();
    OpenPaneByKey(*reader);
    reader->Lookup(QStringLiteral("John 3:1"));
    FlipByKeys(*reader, QStringLiteral("Segunda"));
    QCOMPARE(Headers(*reader), QStringList{QStringLiteral("Third Edition")});
    FlipByKeys(*reader, QStringLiteral("Segunda"));
    QCOMPARE(Headers(*reader), (QStringList{QStringLiteral("Third Edition"), QStringLiteral("Segunda Edici\u00F3n")}));
    QCOMPARE(Rows(*reader), QStringList{QStringLiteral("1|A man named Nicodemus.|Hab\u00EDa un hombre de los fariseos.")});
  }

  void rowsFollowThePassage_data() {
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("nextChapters");
    QTest::addColumn<bool>("back");  // Alt+Left afterwards
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("chapter, a verse missing") << QStringLiteral("John 3") << 0 << false
        << QStringList{QStringLiteral("1|Hab\u00EDa un hombre de los fariseos.|A man named Nicodemus."),
                       QStringLiteral("2|Este vino a Jes\u00FAs de noche.|"),
                       QStringLiteral("3|Respondi\u00F3 Jes\u00FAs.|Jesus replied."),
                       QStringLiteral("4|Nicodemo le dijo.|How can a man be born?")};
    QTest::newRow("lookup range") << QStringLiteral("John 3:2-3") << 0 << false
        << QStringList{QStringLiteral("2|Este vino a Jes\u00FAs de noche.|"),
                       QStringLiteral("3|Respondi\u00F3 Jes\u00FAs.|Jesus replied.")};
    QTest::newRow("next chapter into a missing book") << QStringLiteral("John 3") << 1 << false
        << QStringList{QStringLiteral("1|Hechos one 1.|Not in Third Edition"), QStringLiteral("2|Hechos one 2.|")};
    QTest::newRow("back in the history") << QStringLiteral("John 3:2-3") << 1 << true
        << QStringList{QStringLiteral("2|Este vino a Jes\u00FAs de noche.|"),
                       QStringLiteral("3|Respondi\u00F3 Jes\u00FAs.|Jesus replied.")};
    QTest::newRow("back across the book") << QStringLiteral("Acts 1") << -1 << false
        << QStringList{QStringLiteral("1|Hab\u00EDa un hombre de los fariseos.|A man named Nicodemus."),
                       QStringLiteral("2|Este vino a Jes\u00FAs de noche.|"),
                       QStringLiteral("3|Respondi\u00F3 Jes\u00FAs.|Jesus replied."),
                       QStringLiteral("4|Nicodemo le dijo.|How can a man be born?")};
  }
  void rowsFollowThePassage() {
    QFETCH(QString, reference);
    QFETCH(int, nextChapters);
    QFETCH(bool, back);
    QFETCH(QStringList, rows);
    Library library;
    auto reader = library.Start();
    OpenPaneByKey(*reader);
    reader->Lookup(reference);
    for (int step = 0; step < std::abs(nextChapters); ++step) {
      QTest::keyClick(reader->View(), nextChapters > 0 ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::ControlModifier);
    }
    if (back) QTest::keyClick(reader->View(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(Rows(*reader), rows);
    QVERIFY(reader->services.messages.isEmpty());
  }

  // A search shows the verse of the result line at the caret, the query
  // marked where each Bible has it.
  void searchShowsTheVerseAtTheCaret() {
    Library library;
    auto reader = library.Start();
    OpenPaneByKey(*reader);
    reader->Search(QStringLiteral("Jesus"), true);
    QCOMPARE(Rows(*reader), QStringList{QStringLiteral("John 3:2|Este vino a Jes\u00FAs de noche.|")});
    // The next result line, two lines down: the accented word is another word to the search.
    reader->View()->setFocus();
    QTest::keyClick(reader->View(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(reader->View(), Qt::Key_Down);
    QTest::keyClick(reader->View(), Qt::Key_Down);
    QCOMPARE(Rows(*reader), QStringList{QStringLiteral("John 3:3|Respondi\u00F3 Jes\u00FAs.|Jesus replied.")});
    const QAbstractItemModel* model = Table(*reader)->model();
    QCOMPARE(model->index(0, 2).data(Qt::UserRole + 1).value<QList<QPoint>>(), QList<QPoint>{QPoint(0, 5)});
    QVERIFY(model->index(0, 1).data(Qt::UserRole + 1).value<QList<QPoint>>().isEmpty());
    // A chapter shown again has no marks.
    reader->Lookup(QStringLiteral("John 3"));
    QVERIFY(model->index(2, 2).data(Qt::UserRole + 1).value<QList<QPoint>>().isEmpty());
  }

  // The view scrolled moves the pane to the same verse and back; a row
  // clicked puts the view's caret on its verse, and the caret's row is marked.
  void scrollAndCaretFollowBothWays() {
    Library library;
    auto reader = library.Start();
    reader->window.resize(900, 500);
    OpenPaneByKey(*reader);
    reader->Lookup(QStringLiteral("John 1"));
    QTableView* table = Table(*reader);
    PassageView* view = reader->View();
    QCOMPARE(table->model()->rowCount(), 60);

    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    const QString viewTop = ViewTop(*reader);
    const int topRow = table->rowAt(0);
    QVERIFY(topRow > 10);
    QVERIFY2(viewTop.startsWith(QString::number(topRow + 1) + QLatin1Char(' ')), qPrintable(viewTop.left(20)));

    table->verticalScrollBar()->setValue(0);
    QVERIFY(ViewTop(*reader).startsWith(QStringLiteral("1 John one 1.")));
    table->scrollTo(table->model()->index(20, 0), QAbstractItemView::PositionAtTop);
    QCOMPARE(table->rowAt(0), 20);
    QVERIFY2(ViewTop(*reader).startsWith(QStringLiteral("21 ")), qPrintable(ViewTop(*reader)));

    // A click on a row: the view's caret goes to that verse.
    const QRect cell = table->visualRect(table->model()->index(42, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY2(CaretLine(*reader).startsWith(QStringLiteral("43 ")), qPrintable(CaretLine(*reader)));
    QVERIFY(table->model()->index(42, 1).data(Qt::BackgroundRole).isValid());

    // The caret moved in the view: its row comes into sight, marked.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);  // the chapter's heading: no verse
    QVERIFY(!table->model()->index(42, 1).data(Qt::BackgroundRole).isValid());
    QTest::keyClick(view, Qt::Key_Down);
    QVERIFY(RowInSight(table, 0));
    QVERIFY(table->model()->index(0, 1).data(Qt::BackgroundRole).isValid());
    QVERIFY(!table->model()->index(42, 1).data(Qt::BackgroundRole).isValid());
  }

  // Past a verse the view shows in pieces, a row scrolled to the top still
  // takes the view to its own verse, and back.
  void scrollPastAVerseLongerThanAViewLine_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("the verse right after") << 1;
    QTest::newRow("far below") << 20;
  }
  void scrollPastAVerseLongerThanAViewLine() {
    QFETCH(int, row);
    Library library;
    auto reader = library.Start();
    reader->window.resize(900, 500);
    OpenPaneByKey(*reader);
    reader->Lookup(QStringLiteral("John 2"));
    QTableView* table = Table(*reader);
    QCOMPARE(table->model()->rowCount(), 60);
    const std::string& text = reader->View()->Text();
    const std::size_t verseOne = text.find("\r\n1 ") + 2;
    QVERIFY(text.find("\r\n", verseOne) - verseOne > 4096);

    QApplication::processEvents();  // the table's range, with the long row's height
    table->scrollTo(table->model()->index(row, 0), QAbstractItemView::PositionAtTop);
    QCOMPARE(table->rowAt(0), row);
    QVERIFY2(ViewTop(*reader).startsWith(QString::number(row + 1) + QLatin1Char(' ')), qPrintable(ViewTop(*reader)));
    table->scrollTo(table->model()->index(0, 0), QAbstractItemView::PositionAtTop);
    QVERIFY2(ViewTop(*reader).startsWith(QStringLiteral("1 John two")), qPrintable(ViewTop(*reader)));
  }

  // Ctrl+C with the pane focused: two rows, every row after Ctrl+A, or one cell.
  void copiesRowsAndCells() {
    Library library;
    auto reader = library.Start();
    OpenPaneByKey(*reader);
    reader->Lookup(QStringLiteral("John 3"));
    QTableView* table = Table(*reader);
    table->setFocus();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 1)).center());
    QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QString header = QStringLiteral("\tFirst Edition\tSegunda Edici\u00F3n\tThird Edition\r\n");
    QCOMPARE(reader->services.clipboard,
             header + QStringLiteral("John 3:2\tThe same came to Jesus by night.\tEste vino a Jes\u00FAs de noche.\t\r\n"
                                     "John 3:3\tJesus answered and said.\tRespondi\u00F3 Jes\u00FAs.\tJesus replied.\r\n"));

    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(reader->services.clipboard.count(QStringLiteral("\r\n")), 5);
    QVERIFY(reader->services.clipboard.startsWith(header + QStringLiteral("John 3:1\t")));

    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(2, 2)).center());
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(reader->services.clipboard, QStringLiteral("Jesus replied."));
  }

  // The choice is kept for the next start; the Bible shown leaves the columns.
  void choiceKeptAndShownBibleLeaves() {
    Library library;
    {
      auto reader = library.Start();
      OpenPaneByKey(*reader);
      FlipByKeys(*reader, QStringLiteral("Segunda"));
      QCOMPARE(Headers(*reader), QStringList{QStringLiteral("Third Edition")});
      reader->window.close();
    }
    auto reader = library.Start();
    if (!ParallelPaneOf(*reader)->isVisible()) OpenPaneByKey(*reader);
    reader->Lookup(QStringLiteral("John 3:3"));
    QCOMPARE(Headers(*reader), QStringList{QStringLiteral("Third Edition")});
    QVERIFY(reader->window.SwitchBible(library.Folder("third")));
    QCOMPARE(Headers(*reader), QStringList{});
    FlipByKeys(*reader, QStringLiteral("First"));
    QCOMPARE(Headers(*reader), QStringList{QStringLiteral("First Edition")});
    QCOMPARE(Rows(*reader), (QStringList{QStringLiteral("1|There was a man of the Pharisees."),
                                         QStringLiteral("3|Jesus answered and said."),
                                         QStringLiteral("4|Nicodemus saith unto him.")}));
  }

  // A chosen Bible damaged since: it drops out with one message naming it.
  void damagedChosenBibleDropsOut() {
    Library library;
    {
      auto reader = library.Start();
      OpenPaneByKey(*reader);
      FlipByKeys(*reader, QStringLiteral("Segunda"));
      FlipByKeys(*reader, QStringLiteral("Segunda"));
      reader->window.close();
    }
    library.User().Write("third/bible.dat", "only,three,items\r\n");
    auto reader = library.Start();
    if (!ParallelPaneOf(*reader)->isVisible()) OpenPaneByKey(*reader);
    reader->Lookup(QStringLiteral("John 3:1"));
    QCOMPARE(Headers(*reader), QStringList{QStringLiteral("Segunda Edici\u00F3n")});
    const QStringList panes = reader->services.messages.filter(QStringLiteral("side by side"));
    QCOMPARE(panes.size(), 1);
    QVERIFY2(panes.front().contains(PathToQString(library.Folder("third"))), qPrintable(panes.front()));
    QCOMPARE(BibleList(*reader)->count(), 1);
  }

  // A book file gone while shown: one message, the column's cells empty.
  void bookFileGoneIsToldOnce() {
    Library library;
    auto reader = library.Start();
    OpenPaneByKey(*reader);
    std::filesystem::remove(library.User().Path() / "third" / "nt" / "John.txt");
    reader->Lookup(QStringLiteral("John 3"));
    QCOMPARE(Rows(*reader).front(), QStringLiteral("1|Hab\u00EDa un hombre de los fariseos.|"));
    QCOMPARE(reader->services.messages.size(), 1);
    QVERIFY(reader->services.messages.front().startsWith(QStringLiteral("Third Edition could not be read")));
    reader->Lookup(QStringLiteral("John 1"));
    QCOMPARE(reader->services.messages.size(), 1);
  }

  // Zoom reaches the pane's text as the view's.
  void zoomFollowsTheView() {
    Library library;
    auto reader = library.Start();
    OpenPaneByKey(*reader);
    reader->Lookup(QStringLiteral("John 3"));
    const QModelIndex cell = Table(*reader)->model()->index(0, 1);
    const double before = cell.data(Qt::FontRole).value<QFont>().pointSizeF();
    QTest::keyClick(&reader->window, Qt::Key_Plus, Qt::ControlModifier);
    const double after = Table(*reader)->model()->index(0, 1).data(Qt::FontRole).value<QFont>().pointSizeF();
    QVERIFY(after > before);
    QCOMPARE(after, reader->View()->font().pointSizeF());
  }

  // A verse highlighted in the view is coloured in every column of its row,
  // and cleared there too; the caret's own row keeps its mark.
  void highlightsShowOnTheirRows() {
    Library library;
    auto reader = library.Start();
    OpenPaneByKey(*reader);
    reader->Lookup(QStringLiteral("John 3"));
    const QAbstractItemModel* model = Table(*reader)->model();
    const std::string& text = reader->View()->Text();
    reader->View()->setFocus();
    reader->View()->SetSelStart(static_cast<std::int64_t>(text.find("\r\n3 ") + 2));
    QTest::keyClick(reader->View(), Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    reader->View()->SetSelStart(0);  // the caret's mark away from the row
    const int row = 2;  // verse 3
    QCOMPARE(model->index(row, 0).data().toString(), QStringLiteral("3"));
    for (int column = 1; column < model->columnCount(); ++column) {
      QCOMPARE(model->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color(),
               vl::HighlightColour(2, false));
    }
    QVERIFY(!model->index(row - 1, 1).data(Qt::BackgroundRole).isValid());
    reader->View()->SetSelStart(static_cast<std::int64_t>(text.find("\r\n3 ") + 2));
    QTest::keyClick(reader->View(), Qt::Key_0, Qt::ControlModifier | Qt::ShiftModifier);
    reader->View()->SetSelStart(0);
    QVERIFY(!model->index(row, 1).data(Qt::BackgroundRole).isValid());
  }

  // Tab and Shift+Tab meet the pane's controls once each, in reading order,
  // and go on out of the pane: the table's cells do not hold them.
  void tabWalksThePaneInReadingOrder() {
    Library library;
    auto reader = library.Start();
    OpenPaneByKey(*reader);
    reader->Lookup(QStringLiteral("John 3"));
    CheckTabOrder(*ParallelPaneOf(*reader), {QStringLiteral("lstParallelBibles"), QStringLiteral("tblParallel")});
  }

  // With no other Bible in the library there is nothing to compare: the
  // pane says how to add one, instead of an empty list over blank rows.
  void withoutAnotherBibleItSaysHowToAddOne() {
    MainWindowHarness reader;
    QVERIFY(reader.ShowActive());
    reader.View()->SetFocus();
    OpenPaneByKey(reader);
    auto* said = reader.Child<QLabel>("lblParallelNone");
    QVERIFY(said);
    QVERIFY(said->isVisible());
    QCOMPARE(said->text(), QStringLiteral("Add another Bible with Bibles \u203a Add a Bible or Commentary\u2026 to compare"));
    QVERIFY(!BibleList(reader)->isVisible());
    QVERIFY(!Table(reader)->isVisible());
    QCOMPARE(QApplication::focusWidget(), said);
    QVERIFY(reader.services.messages.isEmpty());
  }
};

QTEST_MAIN(ParallelPaneTest)
#include "parallel_pane_test.moc"
