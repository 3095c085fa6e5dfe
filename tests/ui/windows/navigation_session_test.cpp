// Choosing testament, book and chapter; the session file and the options.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "ui/windows/frmOptions.h"
#include "core/session/session_record.h"
#include "main_window_harness.h"

using namespace vl;
using namespace vl::test;

namespace {

// Name of the session file inside the data folder.
const QString kSession = QStringLiteral("setting.bib");

// Builds session file bytes through EncodeSession, so tests never spell out the layout. Reserved
// defaults to zeros. The four position values are given as testament, book, chapter, then the
// view's selection start.
QByteArray SessionBytes(std::uint8_t flag, ReadingPosition position, std::array<std::uint8_t, 4> reserved = {}) {
  SessionRecord record;
  record.reserved = reserved;
  record.savePosition = flag;
  record.position = position;
  const std::string bytes = EncodeSession(record);
  // The encoded string can hold zero bytes, so its size is passed explicitly.
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Decodes whatever session file is in the folder at the time of the call.
SessionRecord ReadSession(const DataFolder& data) {
  const QByteArray bytes = data.Read(kSession);
  return DecodeSession(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// The four navigation widgets, looked up once by object name; the pointers are only good while the
// harness they came from lives.
struct Lists {
  QComboBox* testaments;
  QListWidget* books;
  QListWidget* chapters;
  QLabel* heading;
  explicit Lists(const MainWindowHarness& r)
      : testaments(r.Child<QComboBox>("cmbTestaments")),
        books(r.Child<QListWidget>("lstBooks")),
        chapters(r.Child<QListWidget>("lstChapters")),
        heading(r.Child<QLabel>("lblBook")) {}
};

// Opens Options through its menu action. qFatal ends the whole test run if no visible dialog
// appears, because every caller uses the result at once.
frmOptions* OpenOptions(const MainWindowHarness& reader) {
  reader.Action("mnuFileOptions")->trigger();
  auto* options = reader.window.findChild<frmOptions*>(QStringLiteral("frmOptions"));
  if (!options || !options->isVisible()) qFatal("options dialog not shown");
  return options;
}

}  // namespace

class NavigationSessionTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void firstStartCreatesEmptySessionFile() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    QVERIFY(QFile::exists(data.File(kSession)));
    // The first start creates the session file but leaves it empty.
    QCOMPARE(QFileInfo(data.File(kSession)).size(), 0);
    const Lists lists(reader);
    QCOMPARE(lists.testaments->currentIndex(), 0);
    QCOMPARE(lists.books->currentRow(), 0);
    QCOMPARE(lists.chapters->currentRow(), 0);
    QCOMPARE(reader.View()->SelStart(), 0);
    // Each list handler ran exactly once on the way in.
    QCOMPARE(reader.window.Runs().testaments, 1);
    QCOMPARE(reader.window.Runs().books, 1);
    QCOMPARE(reader.window.Runs().chapters, 1);
  }

  void choosingTestamentBookAndChapterShowsTheChapter() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    const Lists lists(reader);
    QCOMPARE(lists.books->count(), 4);  // the partial record is not a book
    QCOMPARE(lists.books->item(1)->text(), QStringLiteral("Song of Solomon"));
    QCOMPARE(lists.books->item(2)->text(), QStringLiteral("Lamentationsabc"));

    // The second row is clicked through the viewport, as a user would, rather than set with
    // setCurrentRow.
    QTest::mouseClick(lists.chapters->viewport(), Qt::LeftButton, {},
                      lists.chapters->visualItemRect(lists.chapters->item(1)).center());
    QCOMPARE(lists.heading->text(), QStringLiteral("Genesis 2"));
    // The heading text is taken from the file as written: "Chapter 2" here, against "CHAPTER 1"
    // for the first chapter.
    QVERIFY(reader.View()->Text().starts_with("Chapter 2\r\n1 Thus"));

    // Switching testament refills the books and empties the chapters, but leaves the heading and
    // view until a chapter is chosen.
    lists.testaments->setCurrentIndex(1);
    QCOMPARE(lists.books->count(), 3);
    QCOMPARE(lists.chapters->count(), 0);
    QCOMPARE(lists.heading->text(), QStringLiteral("Genesis 2"));  // nothing shown until a chapter is chosen
    lists.books->setCurrentRow(0);
    QCOMPARE(lists.chapters->count(), 3);
    lists.chapters->setCurrentRow(2);
    QCOMPARE(lists.heading->text(), QStringLiteral("John 3"));
    QVERIFY(reader.View()->Text().starts_with("CHAPTER 3\r\n"));
    // The chapter text keeps its final CR LF.
    QVERIFY(reader.View()->Text().ends_with("\r\n"));
  }

  // With "Update Books List" checked the chapter handler's own lookup moves
  // the lists to where they already are: nothing runs again.
  void chapterChoiceWithUpdateListRefillsNothing() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    const Lists lists(reader);
    reader.Child<QCheckBox>("chkUpdateList")->setChecked(true);
    // Runs() counts how often each list handler has run; the snapshot lets only this click's runs
    // be compared.
    const auto before = reader.window.Runs();
    lists.chapters->setCurrentRow(2);
    QCOMPARE(reader.window.Runs().testaments, before.testaments);
    QCOMPARE(reader.window.Runs().books, before.books);
    QCOMPARE(reader.window.Runs().chapters, before.chapters + 1);
    QCOMPARE(lists.heading->text(), QStringLiteral("Genesis 3"));
    // The file's heading for chapter 3 is zero-padded, and it is still found as chapter 3.
    QVERIFY(reader.View()->Text().starts_with("CHAPTER 003\r\n"));
  }

  void savesAndRestoresThePosition() {
    DataFolder data;
    {
      MainWindowHarness reader(data);
      QVERIFY(reader.Start());
      frmOptions* options = OpenOptions(reader);
      options->findChild<QCheckBox*>(QStringLiteral("chkSavePosition"))->setChecked(true);
      // OK stores the checked flag in the window's session, so the close below writes flag 1.
      QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
      QVERIFY(!options->isVisible());
      const Lists lists(reader);
      lists.testaments->setCurrentIndex(1);
      lists.books->setCurrentRow(0);
      lists.chapters->setCurrentRow(2);
      reader.View()->SetSelStart(25);
      reader.window.close();
    }
    // A full session record is 15 bytes.
    QCOMPARE(QFileInfo(data.File(kSession)).size(), 15);
    MainWindowHarness again(data);
    QVERIFY(again.Start());
    const Lists lists(again);
    QCOMPARE(lists.testaments->currentIndex(), 1);
    QCOMPARE(lists.books->currentRow(), 0);
    QCOMPARE(lists.chapters->currentRow(), 2);
    QCOMPARE(lists.heading->text(), QStringLiteral("John 3"));
    QCOMPARE(again.View()->SelStart(), 25);
  }

  // Without the Options change the flag stays 0. The close still writes chapter 2, but the next
  // start ignores it.
  void positionIsWrittenButNotRestoredWithoutTheFlag() {
    DataFolder data;
    {
      MainWindowHarness reader(data);
      QVERIFY(reader.Start());
      Lists(reader).chapters->setCurrentRow(2);
      reader.window.close();
    }
    const SessionRecord saved = ReadSession(data);
    QCOMPARE(saved.savePosition, 0);
    QCOMPARE(saved.position.chapter, 2);
    MainWindowHarness again(data);
    QVERIFY(again.Start());
    QCOMPARE(Lists(again).heading->text(), QStringLiteral("Genesis 1"));
  }

  void exitSavesLikeClosing() {
    DataFolder data;
    // Flag 1 is written beforehand, so the saved chapter can be checked after Exit.
    data.Write(kSession, SessionBytes(1, {0, 0, 0, 0}));
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    Lists(reader).chapters->setCurrentRow(1);
    reader.Action("mnuFileExit")->trigger();
    QVERIFY(!reader.window.isVisible());
    QCOMPARE(ReadSession(data).position.chapter, 1);
  }

  void cancelKeepsTheProgramFlag() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    frmOptions* options = OpenOptions(reader);
    auto* box = options->findChild<QCheckBox*>(QStringLiteral("chkSavePosition"));
    QVERIFY(!box->isChecked());
    box->setChecked(true);
    QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    QVERIFY(!options->isVisible());
    // Cancel leaves savePosition at 0. Reopening shows the box unchecked, so the dialog takes its
    // state from the session, not from what it last showed.
    QCOMPARE(reader.window.Session().savePosition, 0);
    QVERIFY(!OpenOptions(reader)->findChild<QCheckBox*>(QStringLiteral("chkSavePosition"))->isChecked());
  }

  // "not opened" never shows Options, so only the close writes the file.
  void okZeroesTheReservedBytes_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("not opened") << false;
  }

  void okZeroesTheReservedBytes() {
    QFETCH(bool, confirm);
    DataFolder data;
    // The reserved bytes are non-zero and extra bytes follow the record; the fourth position
    // value, 7, comes back as the selection start.
    QByteArray file = SessionBytes(1, {0, 0, 0, 7}, {0xAA, 0xBB, 0xCC, 0xDD});
    file += QByteArray("tail bytes");
    data.Write(kSession, file);
    {
      MainWindowHarness reader(data);
      QVERIFY(reader.Start());
      QCOMPARE(reader.View()->SelStart(), 7);
      if (confirm) {
        frmOptions* options = OpenOptions(reader);
        QVERIFY(options->findChild<QCheckBox*>(QStringLiteral("chkSavePosition"))->isChecked());
        QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
      }
      reader.window.close();
    }
    const QByteArray written = data.Read(kSession);
    // The first four bytes are the reserved ones. Only OK zeroes them; a plain close writes them
    // back as they were read. Byte 4 holds the flag.
    QCOMPARE(written.mid(0, 4), confirm ? QByteArray(4, '\0') : QByteArray("\xAA\xBB\xCC\xDD"));
    QCOMPARE(static_cast<int>(written[4]), 1);
    // Bytes after the record survive in both rows.
    QVERIFY(written.endsWith("tail bytes"));
  }

  // Stored positions the lists cannot show fall back to the first chapter.
  void unusableStoredPositionFallsBack_data() {
    QTest::addColumn<QByteArray>("session");
    QTest::newRow("testament 7") << SessionBytes(1, {7, 0, 0, 0});
    QTest::newRow("book 99") << SessionBytes(1, {1, 99, 0, 0});
    QTest::newRow("chapter 99") << SessionBytes(1, {0, 0, 99, 0});
    QTest::newRow("book below -1") << SessionBytes(1, {0, -2, 0, 0});
    QTest::newRow("testament below -1") << SessionBytes(1, {-3, 0, 0, 0});
    // With testament -1 there is no book list, so book 0 cannot be shown and the whole position
    // falls back.
    QTest::newRow("book after no testament") << SessionBytes(1, {-1, 0, 0, 0});
    // Six bytes, shorter than a full record; the explicit length keeps the zero bytes.
    QTest::newRow("short file") << QByteArray("\x00\x00\x00\x00\x01\x01", 6);
    // Any flag other than 1 ignores the position, even one the lists could show.
    QTest::newRow("flag 2") << SessionBytes(2, {1, 0, 2, 5});
  }

  void unusableStoredPositionFallsBack() {
    QFETCH(QByteArray, session);
    DataFolder data;
    data.Write(kSession, session);
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    const Lists lists(reader);
    QCOMPARE(lists.testaments->currentIndex(), 0);
    QCOMPARE(lists.books->currentRow(), 0);
    QCOMPARE(lists.chapters->currentRow(), 0);
    QCOMPARE(lists.heading->text(), QStringLiteral("Genesis 1"));
    // The fallback is silent: no message.
    QVERIFY(reader.services.messages.isEmpty());
  }

  // A stored -1 is a list the user left without a selection: it is restored
  // so, and nothing runs for it or the lists after it.
  void minusOneLeavesTheListWithoutSelection_data() {
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<int>("testament");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("books");
    QTest::addColumn<int>("chapters");
    // The columns after the bytes are the expected testament index, book row, book count and
    // chapter count. Here the NT is chosen, its 3 books are listed, none is selected, and there
    // are no chapters.
    QTest::newRow("testament without a book") << SessionBytes(1, {1, -1, -1, 0}) << 1 << -1 << 3 << 0;
    QTest::newRow("book without a chapter") << SessionBytes(1, {0, 1, -1, 0}) << 0 << 1 << 4 << 1;
    QTest::newRow("nothing chosen") << SessionBytes(1, {-1, -1, -1, 0}) << -1 << -1 << 0 << 0;
  }

  void minusOneLeavesTheListWithoutSelection() {
    QFETCH(QByteArray, session);
    QFETCH(int, testament);
    QFETCH(int, book);
    QFETCH(int, books);
    QFETCH(int, chapters);
    DataFolder data;
    data.Write(kSession, session);
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    const Lists lists(reader);
    QCOMPARE(lists.testaments->currentIndex(), testament);
    QCOMPARE(lists.books->currentRow(), book);
    QCOMPARE(lists.books->count(), books);
    QCOMPARE(lists.chapters->count(), chapters);
    QCOMPARE(lists.chapters->currentRow(), -1);
    // The chapter handler never ran, so the heading and view stay empty.
    QCOMPARE(reader.window.Runs().chapters, 0);
    QCOMPARE(lists.heading->text(), QString());
    QCOMPARE(reader.View()->Text(), std::string());
    QVERIFY(reader.services.messages.isEmpty());

    // Closed again at once, it writes back what it restored.
    reader.window.close();
    QCOMPARE(ReadSession(data).position.testament, testament);
    QCOMPARE(ReadSession(data).position.book, book);
    // The chapter is written back as -1, just as it was restored.
    QCOMPARE(ReadSession(data).position.chapter, -1);
  }

  // A session file that cannot be read: the reader opens at the first
  // chapter all the same, and the user hears of it once.
  void unusableSessionFileAtStartUpGivesOneMessage() {
    DataFolder data;
    // A folder named setting.bib makes the session file unreadable at start-up.
    QDir(data.Path()).mkdir(kSession);
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    const Lists lists(reader);
    QCOMPARE(lists.testaments->currentIndex(), 0);
    QCOMPARE(lists.books->count(), 4);
    QCOMPARE(lists.chapters->currentRow(), 0);
    QCOMPARE(lists.heading->text(), QStringLiteral("Genesis 1"));
    QVERIFY(reader.View()->Text().starts_with("CHAPTER 1\r\n"));
    QCOMPARE(reader.services.messages.size(), 1);
    QVERIFY(reader.services.messages.first().startsWith(QStringLiteral("Error ")));
    reader.window.close();
    QVERIFY(!reader.window.isVisible());
    // Closing adds no second message.
    QCOMPARE(reader.services.messages.size(), 1);
  }

  // A book file gone: the chapter chosen is named over an empty view that
  // says so, never over the chapter before; the next chapter goes the same
  // way, and another book reads as usual.
  void missingBookFileThenAnotherChapter() {
    DataFolder data;
    // John's book file is removed, so every John chapter fails while other books still read.
    data.Remove(QStringLiteral("nt/JOHN.txt"));
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    const Lists lists(reader);
    lists.testaments->setCurrentIndex(1);
    lists.books->setCurrentRow(0);
    lists.chapters->setCurrentRow(1);
    QCOMPARE(reader.services.messages.size(), 1);
    // Error 53 is shown once for each chapter chosen.
    QVERIFY(reader.services.messages.last().startsWith(QStringLiteral("Error 53: File not found")));
    QCOMPARE(lists.heading->text(), QStringLiteral("John 2"));
    QCOMPARE(reader.View()->Text(), std::string());
    // The view's placeholder names the chapter that failed.
    QCOMPARE(reader.View()->placeholderText(), QStringLiteral("John 2 could not be read"));

    lists.chapters->setCurrentRow(2);
    QCOMPARE(reader.services.messages.size(), 2);
    QCOMPARE(lists.heading->text(), QStringLiteral("John 3"));
    QCOMPARE(reader.View()->Text(), std::string());
    QCOMPARE(reader.View()->placeholderText(), QStringLiteral("John 3 could not be read"));

    // Jude, row 2, reads normally: no new message, and the placeholder is cleared.
    lists.books->setCurrentRow(2);
    lists.chapters->setCurrentRow(0);
    QCOMPARE(reader.services.messages.size(), 2);
    QCOMPARE(lists.heading->text(), QStringLiteral("Jude 1"));
    QVERIFY(reader.View()->Text().starts_with("CHAPTER 1\r\n1 Jude"));
    QCOMPARE(reader.View()->placeholderText(), QString());
  }

  // Centred on the main window when it first opens; afterwards where the
  // user put it.
  void optionsDialogIsCentredOnlyWhenFirstOpened() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    frmOptions* options = OpenOptions(reader);
    const QPoint centre = reader.window.geometry().center();
    // A Manhattan distance of up to 4 pixels allows for rounding when centring.
    QVERIFY((options->geometry().center() - centre).manhattanLength() <= 4);
    options->move(options->pos() + QPoint(40, 30));
    const QPoint moved = options->pos();
    QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    // The same dialog object comes back, not a new one, and it keeps the moved position.
    QCOMPARE(OpenOptions(reader), options);
    QCOMPARE(options->pos(), moved);
  }

  void flagOtherThanZeroOrOneShowsTheBoxUnchecked() {
    DataFolder data;
    // Flag 2 is neither 0 nor 1.
    data.Write(kSession, SessionBytes(2, {0, 0, 0, 0}));
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    QVERIFY(!OpenOptions(reader)->findChild<QCheckBox*>(QStringLiteral("chkSavePosition"))->isChecked());
  }

  void unwritableSessionFileStillCloses() {
    DataFolder data;
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    // The session file is removed first, so the folder can take its name.
    QFile::remove(data.File(kSession));
    QDir(data.Path()).mkdir(kSession);  // a folder where the file should be
    reader.window.close();
    QVERIFY(!reader.window.isVisible());
    // The close reports the access error with the full path, and the window still hides.
    QCOMPARE(reader.services.messages, QStringList{QStringLiteral("Error 75: Path/File access error: ") + data.File(kSession)});
  }

  // Damaged data gives a message or the passage the rules define; the
  // reader goes on.
  void damagedDataKeepsTheReaderGoing_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("heading");
    // The book is asked for in the map's letter case.
    QTest::newRow("missing book") << QStringLiteral("nt/JOHN.txt") << QByteArray()
                                  << QStringLiteral("Error 53: File not found: %1/nt/John.txt") << QStringLiteral("John 1");
    QTest::newRow("empty book") << QStringLiteral("nt/JOHN.txt") << QByteArray("") << QString() << QStringLiteral("John 1");
    QTest::newRow("binary book") << QStringLiteral("nt/JOHN.txt") << QByteArray("\x00\x01\xff\r\x0e\x80\x9f", 7) << QString()
                                 << QStringLiteral("John 1");
    QTest::newRow("1 MB line") << QStringLiteral("nt/JOHN.txt")
                               << (QByteArray("CHAPTER 1\r\n1 ") + QByteArray(1 << 20, 'x') + "\r\n") << QString()
                               << QStringLiteral("John 1");
    // A chapter number too large to be chapter 1 must not be taken for it; the later "CHAPTER 1"
    // block is the one shown.
    QTest::newRow("huge chapter number") << QStringLiteral("nt/JOHN.txt")
                                         << QByteArray("CHAPTER 99999999999\r\n1 far\r\nCHAPTER 1\r\n1 near\r\n") << QString()
                                         << QStringLiteral("John 1");
    // The map is made a folder, so the NT book list stays empty and the heading stays at Genesis
    // 1.
    QTest::newRow("map is a folder") << QStringLiteral("nt/map.txt") << QByteArray()
                                     << QStringLiteral("Error 75: Path/File access error: %1/nt/map.txt")
                                     << QStringLiteral("Genesis 1");
  }

  void damagedDataKeepsTheReaderGoing() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(QString, heading);
    DataFolder data;
    data.Remove(file);
    // Map rows get a folder in the file's place. The Error 53 row writes nothing, and every other
    // row writes its content.
    if (file.endsWith(QStringLiteral("map.txt"))) QDir(data.Path()).mkpath(file);
    else if (!message.startsWith(QStringLiteral("Error 53"))) data.Write(file, content);
    MainWindowHarness reader(data);
    QVERIFY(reader.Start());
    const Lists lists(reader);
    lists.testaments->setCurrentIndex(1);
    // The guard is needed because with an unreadable map the book list is empty and there is no
    // row to choose.
    if (lists.books->count() > 0) {
      lists.books->setCurrentRow(0);
      lists.chapters->setCurrentRow(0);
    }
    // %1 is filled with the data folder; rows without a message expect none.
    QCOMPARE(reader.services.messages, message.isEmpty() ? QStringList() : QStringList{message.arg(data.Path())});
    QCOMPARE(lists.heading->text(), heading);
    // Only the huge-chapter row checks the text itself.
    if (file == QStringLiteral("nt/JOHN.txt") && content.startsWith("CHAPTER 99")) {
      QCOMPARE(reader.View()->Text(), std::string("CHAPTER 1\r\n1 near\r\n"));
    }
    // Still usable: another chapter shows.
    lists.testaments->setCurrentIndex(0);
    lists.books->setCurrentRow(0);
    lists.chapters->setCurrentRow(2);
    QCOMPARE(lists.heading->text(), QStringLiteral("Genesis 3"));
  }
};

QTEST_MAIN(NavigationSessionTest)
#include "navigation_session_test.moc"
