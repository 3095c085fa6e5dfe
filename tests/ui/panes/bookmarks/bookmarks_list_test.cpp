/*
 * Runs the bookmarks pane against a real notes store in a temporary folder, working it by keys in
 * its list and its filter box. init builds the folder, a UserNotes whose store is an SQLite file
 * there, three bookmarks added out of canon order, and the pane with a first-words function of its
 * own. cleanup tears these down again, so each slot starts from the same three rows. The helpers
 * find the list and filter by object name and read cells from the list's model, so checks see what
 * the pane shows. Changes made through UserNotes::Apply are expected to reach the pane with no
 * call to it.
 */
#include "ui/panes/bookmarks/bookmarks_list.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QLineEdit>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "core/canon/reference_text.h"
#include "ui/reader/user_notes.h"
#include "temp_folder.h"

using vl::Bookmark;
using vl::VerseRange;

// Lets a vector of VerseRange be a data column for addColumn and QFETCH.
Q_DECLARE_METATYPE(std::vector<vl::VerseRange>)

namespace {

// Book numbers 1, 19 and 43 put these in canon order; kJohn alone spans several verses, 3:16 to
// 3:18.
const VerseRange kGenesis = VerseRange::Single({1, 1, 1});
const VerseRange kPsalm = VerseRange::Single({19, 23, 1});
const VerseRange kJohn{{43, 3, 16}, {43, 3, 18}};

}  // namespace

class BookmarksListTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<vl::UserNotes> notes_;
  // Not owned: it points at the store notes_ holds and is valid only until notes_ is reset.
  vl::NotesStore* store_ = nullptr;
  std::unique_ptr<vl::BookmarksList> pane_;

  // The names must be the ones the pane gives its children, or findChild returns null.
  QTreeView* List() { return pane_->findChild<QTreeView*>("lstBookmarks"); }
  QLineEdit* Filter() { return pane_->findChild<QLineEdit*>("txtBookmarkFilter"); }
  QString Cell(int r, int c) { return List()->model()->index(r, c).data().toString(); }
  QString CurrentReference() { return Cell(List()->currentIndex().row(), 0); }
  QStringList Row(int r) {
    QStringList columns;
    for (int c = 0; c < List()->model()->columnCount(); ++c) columns << Cell(r, c);
    return columns;
  }

 private Q_SLOTS:
  // Runs before each slot. John, the Psalm and Genesis are added in that order, yet the list shows
  // Genesis, Psalms, John, so the pane sorts by canon and not by insertion or date.
  void init() {
    folder_ = std::make_unique<TempFolder>("bookmarks-pane");
    notes_ = std::make_unique<vl::UserNotes>();
    notes_->SetStore(std::make_unique<vl::NotesStore>(*folder_ / "notes.sqlite"));
    store_ = notes_->Store();
    store_->AddBookmark({kJohn, "", "2024-07-08T09:10:11Z"});
    store_->AddBookmark({kPsalm, "Comfort", "2021-01-02T03:04:05Z"});
    store_->AddBookmark({kGenesis, "Start", "2022-05-06T07:08:09Z"});
    // The pane takes column 1 from this function; prefixing "Words of" keeps that column's text
    // apart from the reference's.
    pane_ = std::make_unique<vl::BookmarksList>(*notes_, [](const VerseRange& r) {
      return QStringLiteral("Words of ") + QString::fromStdString(vl::ReferenceText(r));
    });
    pane_->show();
    QVERIFY(QTest::qWaitForWindowExposed(pane_.get()));
    List()->setFocus();
  }
  // Reverse of construction: the pane before the notes it refers to, the store before the folder
  // its file lives in.
  void cleanup() {
    pane_.reset();
    notes_.reset();
    folder_.reset();
  }

  void listsReferenceFirstWordsDateAndFolderInCanonOrder() {
    QCOMPARE(List()->model()->rowCount(), 3);
    // The date column is the date part of the stored timestamp, "2022-05-06T07:08:09Z" giving
    // "2022-05-06"; an empty folder shows as an empty cell.
    QCOMPARE(Row(0), (QStringList{"Genesis 1:1", "Words of Genesis 1:1", "2022-05-06", "Start"}));
    QCOMPARE(Row(1), (QStringList{"Psalms 23:1", "Words of Psalms 23:1", "2021-01-02", "Comfort"}));
    QCOMPARE(Row(2), (QStringList{"John 3:16-18", "Words of John 3:16-18", "2024-07-08", ""}));
  }

  void filterBoxNarrowsTheList_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::vector<VerseRange>>("listed");
    // Each row matches one column only, without regard to case: "comf" the folder, "john 3" the
    // reference, "words of gen" the first words, "2021-" the date.
    QTest::newRow("by folder, any case") << "comf" << std::vector<VerseRange>{kPsalm};
    QTest::newRow("by reference") << "john 3" << std::vector<VerseRange>{kJohn};
    QTest::newRow("by first words") << "words of gen" << std::vector<VerseRange>{kGenesis};
    QTest::newRow("by date") << "2021-" << std::vector<VerseRange>{kPsalm};
    QTest::newRow("nothing matches") << "zzz" << std::vector<VerseRange>{};
  }
  void filterBoxNarrowsTheList() {
    QFETCH(QString, typed);
    QFETCH(std::vector<VerseRange>, listed);
    Filter()->setFocus();
    QTest::keyClicks(Filter(), typed);
    QCOMPARE(pane_->ListedRanges(), listed);
    // Ctrl+A then Backspace empties the filter, and all three rows come back.
    QTest::keyClick(Filter(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Filter(), Qt::Key_Backspace);
    QCOMPARE(pane_->ListedRanges().size(), std::size_t(3));
  }

  void enterOpensTheBookmarkUnderTheCursor() {
    std::vector<VerseRange> opened;
    connect(pane_.get(), &vl::BookmarksList::openRequested, [&](const VerseRange& r) { opened.push_back(r); });
    // The cursor starts on row 0, Genesis, so one Down reaches the Psalm. With "john" typed,
    // Key_Enter from the keypad opens the one row left.
    QTest::keyClick(List(), Qt::Key_Down);
    QTest::keyClick(List(), Qt::Key_Return);
    QCOMPARE(opened, std::vector<VerseRange>{kPsalm});
    // From the filter box, Enter opens what the filter left.
    Filter()->setFocus();
    QTest::keyClicks(Filter(), "john");
    QTest::keyClick(Filter(), Qt::Key_Enter);
    QCOMPARE(opened, (std::vector<VerseRange>{kPsalm, kJohn}));
  }

  // After the Psalm is deleted the cursor stands on John, the next row, so a second Delete removes
  // John. Ctrl+Z restores in reverse order, John first, each with its folder and timestamp as
  // stored; the third Ctrl+Z finds nothing left to undo.
  void deleteRemovesAndCtrlZBringsItBackWhole() {
    QTest::keyClick(List(), Qt::Key_Down);
    QTest::keyClick(List(), Qt::Key_Delete);
    QCOMPARE(pane_->ListedRanges(), (std::vector<VerseRange>{kGenesis, kJohn}));
    QCOMPARE(store_->Bookmarks().size(), std::size_t(2));
    QCOMPARE(CurrentReference(), QString("John 3:16-18"));  // Delete can go on from here
    QTest::keyClick(List(), Qt::Key_Delete);
    QCOMPARE(store_->Bookmarks().size(), std::size_t(1));

    QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(store_->BookmarkAt(kJohn), std::optional<Bookmark>(Bookmark{kJohn, "", "2024-07-08T09:10:11Z"}));
    QCOMPARE(CurrentReference(), QString("John 3:16-18"));
    QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(store_->BookmarkAt(kPsalm), std::optional<Bookmark>(Bookmark{kPsalm, "Comfort", "2021-01-02T03:04:05Z"}));
    QCOMPARE(pane_->ListedRanges(), (std::vector<VerseRange>{kGenesis, kPsalm, kJohn}));
    QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);  // nothing more to undo
    QCOMPARE(store_->Bookmarks().size(), std::size_t(3));
  }

  // Here Ctrl+Z takes back the typed "x" only; the bookmark deleted from the list stays deleted,
  // two remaining.
  void ctrlZInTheFilterBoxUndoesTypingOnly() {
    QTest::keyClick(List(), Qt::Key_Delete);
    Filter()->setFocus();
    QTest::keyClicks(Filter(), "x");
    QTest::keyClick(Filter(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Filter()->text(), QString());
    QCOMPARE(store_->Bookmarks().size(), std::size_t(2));
  }

  void aBookmarkToggledElsewhereShowsAtOnce() {
    // Toggling a range not bookmarked adds it; book 66 sorts after the others, so its row is last.
    notes_->Apply(vl::UserNotes::kBookmarks,
                  [](vl::NotesStore& store) { store.ToggleBookmark(VerseRange::Single({66, 22, 21})); });
    QCOMPARE(pane_->ListedRanges().back(), VerseRange::Single({66, 22, 21}));
  }

  void f2NamesTheFolderOfTheBookmarkUnderTheCursor() {
    // End puts the cursor on John, the last row; the editor F2 opens takes the focus, and Ctrl+A
    // selects its old text before typing.
    QTest::keyClick(List(), Qt::Key_End);
    QTest::keyClick(List(), Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != List());
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "Gospel");
    QTest::keyClick(editor, Qt::Key_Return);
    // The item view commits a typed value once back in the event loop.
    QTRY_COMPARE(store_->BookmarkAt(kJohn)->folder, std::string("Gospel"));
    QCOMPARE(Row(2).last(), QString("Gospel"));
    // And the filter finds it by that folder.
    Filter()->setFocus();
    QTest::keyClicks(Filter(), "gosp");
    QCOMPARE(pane_->ListedRanges(), std::vector<VerseRange>{kJohn});
  }

  // Narrow or zoomed, the reference, date and folder read whole; only the
  // verse's words may be cut short.
  void columnsOtherThanTheWordsFitTheirText_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("points");
    QTest::newRow("290 pixels wide") << 290 << 0.0;
    QTest::newRow("290 pixels wide, zoomed to 16 points") << 290 << 16.0;
    QTest::newRow("700 pixels wide") << 700 << 0.0;
  }
  void columnsOtherThanTheWordsFitTheirText() {
    QFETCH(int, width);
    QFETCH(double, points);
    notes_->Apply(vl::UserNotes::kBookmarks, [](vl::NotesStore& store) {
      // A fourth row whose reference and folder are longer than the others'.
      store.AddBookmark({VerseRange{{46, 13, 10}, {46, 13, 13}}, "Letters of Paul", "2026-12-13T10:00:00Z"});
    });
    pane_->resize(width, 300);
    if (points > 0) {
      QFont font = pane_->font();
      font.setPointSizeF(points);
      pane_->setFont(font);
    }
    QTest::qWait(20);
    const QHeaderView* header = List()->header();
    // What the item view leaves around a cell's text before it elides it.
    const int margins = 2 * (List()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List()) + 1);
    const QFontMetrics metrics(List()->font());
    for (int row = 0; row < List()->model()->rowCount(); ++row) {
      for (const int column : {0, 2, 3}) {
        const QString text = Cell(row, column);
        QVERIFY2(header->sectionSize(column) >= metrics.horizontalAdvance(text) + margins,
                 qPrintable(QStringLiteral("%1 in %2 pixels").arg(text).arg(header->sectionSize(column))));
      }
    }
    QVERIFY(header->sectionSize(1) > 0);
  }

  // The keys between the filter and the list. Each case starts with the
  // cursor on John 3:16-18, the last row, the keyboard in the list; typed
  // goes into the filter, reached by Shift+Tab, before the keys are pressed.
  void keysBetweenFilterAndList_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("focus");  // the control that has the keyboard at the end
    QTest::addColumn<std::vector<VerseRange>>("opened");
    // "o" is in some column of every row. In the filter Down moves the keyboard into the list,
    // Home and Down then pick the Psalm; with nothing typed the list cursor stays on John, so
    // Enter opens John. Enter in the filter opens the first row listed, Genesis for "o", and
    // nothing when no row is left.
    QTest::newRow("Shift+Tab from the list reaches the filter") << "" << QList<int>{} << "filter" << std::vector<VerseRange>{};
    QTest::newRow("Tab from the filter goes back to the list") << "" << QList<int>{Qt::Key_Tab} << "list"
                                                               << std::vector<VerseRange>{};
    QTest::newRow("Down in the filter moves into the list, Enter opens there")
        << "o" << QList<int>{Qt::Key_Down, Qt::Key_Home, Qt::Key_Down, Qt::Key_Return} << "list"
        << std::vector<VerseRange>{kPsalm};
    QTest::newRow("Down with nothing typed moves into the list at its cursor")
        << "" << QList<int>{Qt::Key_Down, Qt::Key_Return} << "list" << std::vector<VerseRange>{kJohn};
    QTest::newRow("Enter in the filter opens the first bookmark listed")
        << "o" << QList<int>{Qt::Key_Return} << "filter" << std::vector<VerseRange>{kGenesis};
    QTest::newRow("Enter in the filter with one left opens it") << "psalm" << QList<int>{Qt::Key_Enter} << "filter"
                                                                 << std::vector<VerseRange>{kPsalm};
    QTest::newRow("Enter in the filter with none left opens nothing") << "zzz" << QList<int>{Qt::Key_Return} << "filter"
                                                                      << std::vector<VerseRange>{};
  }
  void keysBetweenFilterAndList() {
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(QString, focus);
    QFETCH(std::vector<VerseRange>, opened);
    std::vector<VerseRange> openedNow;
    connect(pane_.get(), &vl::BookmarksList::openRequested, [&](const VerseRange& r) { openedNow.push_back(r); });
    QTest::keyClick(List(), Qt::Key_End);
    QCOMPARE(CurrentReference(), QString("John 3:16-18"));
    QTest::keyClick(List(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Filter());
    QTest::keyClicks(Filter(), typed);
    // Each key goes to whichever control has the keyboard at that moment, so a key after one that
    // moves the focus lands in the new control.
    for (const int key : keys) QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    // The cast gives both branches one type.
    QCOMPARE(QApplication::focusWidget(), focus == "list" ? static_cast<QWidget*>(List()) : Filter());
    QCOMPARE(openedNow, opened);
  }
};

QTEST_MAIN(BookmarksListTest)
#include "bookmarks_list_test.moc"
