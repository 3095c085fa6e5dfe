// The reader state rules everything that steps from the passage shown, and
// a pane docked beside the passage hears every passage in verse keys: all
// through the real window, by the keys a reader presses.
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "core/canon/verse_key.h"
#include "core/files/paths.h"
#include "core/library/position_mapping.h"
#include "ui/kit/passage_view.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/pane.h"
#include "ui/reader/reader_state.h"
#include "mini_bible.h"
#include "data_folder.h"
#include "fake_app_services.h"
#include "main_window_harness.h"
#include "named_child.h"
#include "ui/windows/main/frmMain.h"
#include "scoped_environment.h"

using namespace vl;
using namespace vl::test;

namespace {

constexpr int kGenesis = 1, kExodus = 2, kFirstGospel = 40, kSecondGospel = 41;

// The main window, with the user's library and settings file where the
// test keeps them.
using Reader = MainWindowHarness;

// Two Bibles whose books have other names in the same places: the program's
// own, and a second one in the user's library.
class TwoBibles {
 public:
  TwoBibles() : stateHome_("XDG_STATE_HOME", PathToQString(state_.Path().string())) {
    WriteMiniBible(source_, "", "First Edition ",
                   {NumberedBook("Genesis", "beginning", 50, 3), NumberedBook("Exodus", "names", 2, 3)},
                   {NumberedBook("Romans", "grace", 8, 30), NumberedBook("John", "love", 3, 18)});
    WriteMiniBible(user_, "second", "Second Edition ",
                   {NumberedBook("Genesis", "principio", 50, 3), NumberedBook("Exodo", "nombres", 2, 3)},
                   {NumberedBook("Romanos", "gracia", 8, 30), NumberedBook("Juan", "amor", 3, 18)});
    for (const TempFolder* folder : {&source_, &user_}) {
      const std::string base = folder == &user_ ? "second/" : "";
      folder->Write(base + "words.dic", "Words\r\n");
      folder->Write(base + "names.dic", "Names\r\n");
      folder->Write(base + "units.rtf", "{\\rtf1\\ansi Cubit\\par}");
    }
  }

  std::unique_ptr<Reader> Start(const QString& settingsFile = {}) {
    own_ = std::make_unique<DataFolder>(PathToQString(source_.Path().string()));
    return std::make_unique<Reader>(*own_, UserFiles{PathToQString(user_.Path().string()), settingsFile, {}});
  }

 private:
  TempFolder source_{"versalume-first"};
  TempFolder user_{"versalume-library"};
  TempFolder state_{"versalume-state"};
  ScopedEnvironment stateHome_;
  std::unique_ptr<DataFolder> own_;
};

// A pane that writes down every passage it hears of, and lists the keys
// of the last one.
class RecordingPane : public Pane {
  Q_OBJECT  // found among the window's other panes by its own type

 public:
  RecordingPane(PaneContext context, QWidget* parent) : Pane(QStringLiteral("Recorder"), context, parent) {
    list_ = new QListWidget(this);
    setWidget(list_);
    connect(&context.state, &ReaderState::passageShown, this, [this] { Heard(); });
    connect(&context.state, &ReaderState::caretVerseChanged, this, [this] { carets.push_back(Context().state.CaretVerse()); });
  }

  void CopyShown() override {
    QStringList rows;
    for (int i = 0; i < list_->count(); ++i) rows << list_->item(i)->text();
    Context().services.SetClipboardText(rows.join(u'\n'));
  }

  QListWidget* List() const { return list_; }
  std::vector<ShownPassage> heard;
  std::vector<std::optional<VerseKey>> carets;

 private:
  void Heard() {
    heard.push_back(Context().state.Passage());
    list_->clear();
    for (const ShownVerse& verse : heard.back().verses) {
      list_->addItem(QStringLiteral("%1 %2:%3").arg(verse.key.book).arg(verse.key.chapter).arg(verse.key.verse));
    }
  }

  QListWidget* list_;
};

PaneEntry RecorderEntry() {
  return PaneEntry{"paneRecorder", QStringLiteral("Recor&der"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12),
                  Qt::RightDockWidgetArea,
                  [](PaneContext context, QWidget* parent) { return new RecordingPane(context, parent); }};
}

VerseRange Range(int book, int chapter, int first, int last) { return {{book, chapter, first}, {book, chapter, last}}; }

QString Heading(const Reader& reader) { return reader.Child<QLabel>("lblBook")->text(); }

void Type(Reader& reader, const char* box, const QString& text) {
  auto* line = reader.Child<QLineEdit>(box);
  line->setFocus(Qt::OtherFocusReason);
  line->selectAll();
  QTest::keyClicks(line, text);
  QTest::keyClick(line, Qt::Key_Return);
}

void Press(Reader& reader, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &reader.window, key, modifiers);
}

// Every control the Parts place, with its geometry.
QMap<QString, QRect> GeometryTable(const Reader& reader) {
  QMap<QString, QRect> table;
  for (const char* name : {"cmbTestaments", "lstBooks", "lstChapters", "lblBook", "RTFPassage", "Frame1", "Label1",
                           "txtQuery", "cmdSearch", "chkWordSearch", "Label2", "txtReference", "cmdGet", "cmdCopy",
                           "chkUpdateList"}) {
    table.insert(QLatin1String(name), reader.Child<QWidget>(name)->geometry());
  }
  return table;
}

}  // namespace

class ReaderStateTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // With Update Books List off the lists stay on Genesis 1 while 'gen 50'
  // is shown: the next chapter is the one after Genesis 50.
  void nextChapterStepsFromTheLookupShown() {
    TwoBibles bibles;
    auto reader = bibles.Start();
    QVERIFY(reader->Start());
    Type(*reader, "txtReference", QStringLiteral("gen 50"));
    QCOMPARE(Heading(*reader), QStringLiteral("GENESIS 50"));
    Press(*reader, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(Heading(*reader), QStringLiteral("Exodus 1"));
    QCOMPARE(reader->Child<QListWidget>("lstBooks")->currentItem()->text(), QStringLiteral("Exodus"));
    Press(*reader, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(Heading(*reader), QStringLiteral("Genesis 50"));
  }

  // After a lookup the other Bible opens at the lookup's chapter, the caret
  // on the verse it was on, not on the line it was on.
  void switchingBiblesKeepsTheLookupsChapterAndTheCaretsVerse_data() {
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("caretVerse");
    QTest::newRow("rom 8:28") << QStringLiteral("rom 8:28") << 0 << QStringLiteral("Romanos 8") << 28;
    QTest::newRow("john 3:16-18, caret on 18") << QStringLiteral("john 3:16-18") << 2 << QStringLiteral("Juan 3") << 18;
  }
  void switchingBiblesKeepsTheLookupsChapterAndTheCaretsVerse() {
    QFETCH(QString, reference);
    QFETCH(int, caretLine);
    QFETCH(QString, heading);
    QFETCH(int, caretVerse);
    TwoBibles bibles;
    auto reader = bibles.Start();
    QVERIFY(reader->Start());
    Type(*reader, "txtReference", reference);
    PassageView* view = reader->View();
    view->SetSelStart(*CaretOfLine(view->Text(), caretLine));
    Press(*reader, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(reader->window.windowTitle(), QStringLiteral("Second Edition V:") + QString::fromStdString(VersionText()));
    QCOMPARE(Heading(*reader), heading);
    const int line = LineOfCaret(view->Text(), view->SelStart());
    QVERIFY(QString::fromStdString(view->Text()).split(QStringLiteral("\r\n")).at(line).startsWith(
        QString::number(caretVerse) + u' '));
    QCOMPARE(reader->window.State().CaretVerse()->verse, caretVerse);
  }

  // Back to a search result, its lines still open their chapters.
  void openChapterWorksAfterGoingBackToASearch() {
    TwoBibles bibles;
    auto reader = bibles.Start();
    QVERIFY(reader->Start());
    Type(*reader, "txtQuery", QStringLiteral("grace 8:28"));
    QVERIFY(Heading(*reader).startsWith(QStringLiteral("1 matches")));
    PassageView* view = reader->View();
    view->SetFocus();
    Press(*reader, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(Heading(*reader), QStringLiteral("Romans 8"));
    Press(*reader, Qt::Key_Left, Qt::AltModifier);
    QVERIFY(Heading(*reader).startsWith(QStringLiteral("1 matches")));
    view->SetFocus();
    view->SetSelStart(3);
    Press(*reader, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(Heading(*reader), QStringLiteral("Romans 8"));
    QCOMPARE(reader->window.State().CaretVerse(), (VerseKey{kFirstGospel, 8, 28}));
    // And by the menu.
    Press(*reader, Qt::Key_Left, Qt::AltModifier);
    view->SetSelStart(3);
    reader->Action("mnuViewOpenChapter")->trigger();
    QCOMPARE(Heading(*reader), QStringLiteral("Romans 8"));
  }

  // The pane hears every passage once, in verse keys.
  void paneHearsEveryPassageInVerseKeys() {
    TwoBibles bibles;
    auto reader = bibles.Start();
    reader->window.AddPane(RecorderEntry());
    QVERIFY(reader->Start());
    auto* pane = reader->window.findChild<RecordingPane*>(QStringLiteral("paneRecorder"));
    QVERIFY(pane);
    QCOMPARE(pane->heard.back().range, Range(kGenesis, 1, 1, 3));  // start-up

    // A chapter from the lists.
    MainWindowClick(*reader, "New Testament", "John", 3);
    QCOMPARE(pane->heard.back().kind, ShownPassage::Kind::Chapter);
    QCOMPARE(pane->heard.back().range, Range(kSecondGospel, 3, 1, 18));
    QCOMPARE(pane->heard.back().verses.size(), std::size_t{18});

    // A lookup: only the verses looked up, heard once though the lists may move.
    const std::size_t before = pane->heard.size();
    reader->Child<QCheckBox>("chkUpdateList")->setChecked(true);
    Type(*reader, "txtReference", QStringLiteral("john 3:16-18"));
    QCOMPARE(pane->heard.size(), before + 1);
    QCOMPARE(pane->heard.back().kind, ShownPassage::Kind::Lookup);
    QCOMPARE(pane->heard.back().range, Range(kSecondGospel, 3, 16, 18));
    const ShownVerse& seventeen = pane->heard.back().verses.at(1);
    QCOMPARE(seventeen.key, (VerseKey{kSecondGospel, 3, 17}));
    QCOMPARE(reader->View()->Text().substr(seventeen.start, seventeen.length), std::string("17 love 3:17\r\n"));
    reader->Child<QCheckBox>("chkUpdateList")->setChecked(false);

    // A search: each result line's key, at its entry.
    Type(*reader, "txtQuery", QStringLiteral("names 2:"));
    QCOMPARE(pane->heard.back().kind, ShownPassage::Kind::Search);
    QCOMPARE(pane->heard.back().range, std::nullopt);
    QCOMPARE(pane->heard.back().verses.size(), std::size_t{3});
    for (int v = 0; v < 3; ++v) {
      const ShownVerse& verse = pane->heard.back().verses.at(static_cast<std::size_t>(v));
      QCOMPARE(verse.key, (VerseKey{kExodus, 2, v + 1}));
      QVERIFY(reader->View()->Text().substr(verse.start).starts_with("Exodus 2:" + std::to_string(v + 1)));
    }

    // Ctrl+PgDn from the search result at the caret.
    reader->View()->SetFocus();
    reader->View()->SetSelStart(static_cast<std::int64_t>(pane->heard.back().verses.at(1).start));
    QCOMPARE(reader->window.State().CaretVerse(), (VerseKey{kExodus, 2, 2}));
    Press(*reader, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(Heading(*reader), QStringLiteral("Exodus 1"));
    QCOMPARE(pane->heard.back().range, Range(kExodus, 1, 1, 3));

    // Alt+Left: the search again, heard once, with its keys.
    const std::size_t beforeBack = pane->heard.size();
    Press(*reader, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(pane->heard.size(), beforeBack + 1);
    QCOMPARE(pane->heard.back().kind, ShownPassage::Kind::Search);
    QCOMPARE(pane->heard.back().verses.size(), std::size_t{3});

    // A Bible switch: the chapter of the verse at the caret, in keys that
    // do not change with the book's name.
    reader->View()->SetSelStart(static_cast<std::int64_t>(pane->heard.back().verses.at(2).start));
    Press(*reader, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(Heading(*reader), QStringLiteral("Exodo 2"));
    QCOMPARE(pane->heard.back().range, Range(kExodus, 2, 1, 3));
    QCOMPARE(pane->carets.back(), (VerseKey{kExodus, 2, 3}));
  }

  // A pane hears the caret's verse of the passage on screen, once when a
  // passage is shown: never the verse the old passage had at the offset the
  // caret is put at while the new text comes in.
  void caretVerseIsHeardOfThePassageOnScreen_data() {
    QTest::addColumn<QString>("move");
    QTest::addColumn<QStringList>("heard");  // the carets heard after the move
    QTest::newRow("a chapter clicked") << QStringLiteral("click John 1") << QStringList{"none"};
    QTest::newRow("Ctrl+PgUp") << QStringLiteral("Ctrl+PgUp") << QStringList{"none"};
    QTest::newRow("a search") << QStringLiteral("search love 3:2") << QStringList{"41 3:2"};
    QTest::newRow("a lookup") << QStringLiteral("lookup john 3:5") << QStringList{"41 3:5"};
    QTest::newRow("a verse at the caret") << QStringLiteral("caret 2") << QStringList{"41 3:18"};
  }
  void caretVerseIsHeardOfThePassageOnScreen() {
    QFETCH(QString, move);
    TwoBibles bibles;
    auto reader = bibles.Start();
    reader->window.AddPane(RecorderEntry());
    QVERIFY(reader->Start());
    auto* pane = reader->window.findChild<RecordingPane*>(QStringLiteral("paneRecorder"));
    Type(*reader, "txtReference", QStringLiteral("john 3:16-18"));
    PassageView* view = reader->View();
    view->SetFocus();
    view->SetSelStart(*CaretOfLine(view->Text(), 1));
    QCOMPARE(pane->carets.back(), (VerseKey{kSecondGospel, 3, 17}));
    pane->carets.clear();

    const QString argument = move.section(u' ', 1);
    if (move.startsWith(QLatin1String("click "))) {
      MainWindowClick(*reader, "New Testament", "John", argument.section(u' ', 1).toInt());
    } else if (move == QLatin1String("Ctrl+PgUp")) {
      Press(*reader, Qt::Key_PageUp, Qt::ControlModifier);
    } else if (move.startsWith(QLatin1String("search "))) {
      reader->Search(argument, false);
    } else if (move.startsWith(QLatin1String("lookup "))) {
      Type(*reader, "txtReference", argument);
    } else {
      view->SetSelStart(*CaretOfLine(view->Text(), argument.toInt()));
    }
    QStringList heard;
    for (const std::optional<VerseKey>& key : pane->carets) {
      heard << (key ? QStringLiteral("%1 %2:%3").arg(key->book).arg(key->chapter).arg(key->verse)
                    : QStringLiteral("none"));
    }
    QTEST(heard, "heard");
  }

  // F6 walks the passage view and the open panes; a pane's Ctrl+C copies
  // what the pane shows while it has the focus, the passage's selection
  // otherwise.
  void f6WalksTheFocusThroughThePanes() {
    TwoBibles bibles;
    auto reader = bibles.Start();
    reader->window.AddPane(RecorderEntry());
    QVERIFY(reader->Start());
    auto* pane = reader->window.findChild<RecordingPane*>(QStringLiteral("paneRecorder"));
    QVERIFY(!pane->isVisible());
    Type(*reader, "txtReference", QStringLiteral("john 3:16-17"));
    Press(*reader, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);  // the pane's own key opens it
    QVERIFY(pane->isVisible());
    QVERIFY(pane->isAncestorOf(QApplication::focusWidget()));
    Press(*reader, Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), reader->View());
    Press(*reader, Qt::Key_F6);
    QVERIFY(pane->isAncestorOf(QApplication::focusWidget()));
    Press(*reader, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(reader->services.clipboard, QStringLiteral("41 3:16\n41 3:17"));
    Press(*reader, Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), reader->View());
    Press(*reader, Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(pane->isAncestorOf(QApplication::focusWidget()));
    // From the reference box F6 goes to the passage first.
    reader->Child<QLineEdit>("txtReference")->setFocus(Qt::OtherFocusReason);
    Press(*reader, Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), reader->View());
    reader->View()->selectAll();
    Press(*reader, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(reader->services.clipboard.startsWith(QStringLiteral("16 love 3:16")));
    // Closed, it is passed over.
    Press(*reader, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!pane->isVisible());
    Press(*reader, Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), reader->View());
  }

  // With no pane open the window is laid out exactly as without panes; with
  // one open, the controls take the room left to them by the same rules.
  void layoutIsTheSameWithAPaneOpenOrClosed() {
    TwoBibles bibles;
    auto withPane = bibles.Start();
    withPane->window.AddPane(RecorderEntry());
    QVERIFY(withPane->Start());
    TwoBibles otherBibles;
    auto plain = otherBibles.Start();
    QVERIFY(plain->Start());
    QTest::qWait(20);
    QCOMPARE(GeometryTable(*withPane), GeometryTable(*plain));
    QCOMPARE(withPane->window.centralWidget()->size(), plain->window.centralWidget()->size());

    withPane->window.resize(900, 600);
    auto* pane = withPane->window.findChild<RecordingPane*>(QStringLiteral("paneRecorder"));
    pane->show();
    QTRY_VERIFY(withPane->window.centralWidget()->width() < 900);
    const QSize chrome = plain->window.size() - plain->window.centralWidget()->size();
    plain->window.resize(withPane->window.centralWidget()->size() + chrome);
    QTRY_COMPARE(plain->window.centralWidget()->size(), withPane->window.centralWidget()->size());
    QCOMPARE(GeometryTable(*withPane), GeometryTable(*plain));

    pane->hide();
    plain->window.resize(900, 600);
    QTRY_COMPARE(plain->window.centralWidget()->size(), withPane->window.centralWidget()->size());
    QCOMPARE(GeometryTable(*withPane), GeometryTable(*plain));
  }

  // Whether the pane is open, and where, comes back at the next start.
  void paneLayoutIsRemembered() {
    TwoBibles bibles;
    const TempFolder config("versalume-config");
    const auto start = [&] {
      auto reader = bibles.Start(PathToQString(config / "Versalume.ini"));
      reader->window.AddPane(RecorderEntry());
      if (!reader->Start()) qFatal("the reader did not start");
      return reader;
    };
    {
      auto reader = start();
      Press(*reader, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
      auto* pane = reader->window.findChild<RecordingPane*>(QStringLiteral("paneRecorder"));
      reader->window.addDockWidget(Qt::BottomDockWidgetArea, pane);
      QTRY_VERIFY(pane->isVisible());
      reader->window.close();
    }
    auto reader = start();
    auto* pane = reader->window.findChild<RecordingPane*>(QStringLiteral("paneRecorder"));
    QTRY_VERIFY(pane->isVisible());
    QCOMPARE(reader->window.dockWidgetArea(pane), Qt::BottomDockWidgetArea);
    // Closed, it stays closed.
    Press(*reader, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!pane->isVisible());
    reader->window.close();
    reader = start();
    QTest::qWait(20);
    QVERIFY(!reader->window.findChild<RecordingPane*>(QStringLiteral("paneRecorder"))->isVisible());
  }

 private:
  static void MainWindowClick(Reader& reader, const char* testament, const char* book, int chapter) {
    reader.Child<QComboBox>("cmbTestaments")->setCurrentText(QLatin1String(testament));
    auto* books = reader.Child<QListWidget>("lstBooks");
    books->setCurrentItem(books->findItems(QLatin1String(book), Qt::MatchExactly).first());
    reader.Child<QListWidget>("lstChapters")->setCurrentRow(chapter - 1);
  }
};

QTEST_MAIN(ReaderStateTest)
#include "reader_state_test.moc"
