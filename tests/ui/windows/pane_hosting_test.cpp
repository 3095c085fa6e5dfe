// A pane added by one entry in the pane list brings its command (an Edit
// item with its key and a context item), its printout and its setting into
// the real main window; nothing of the window knows of it.
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTextCursor>
#include <QtTest>
#include <vector>

#include "core/canon/reference_text.h"
#include "main_window_harness.h"
#include "pdf_reading.h"
#include "temp_folder.h"
#include "ui/kit/pane_menus.h"
#include "ui/kit/passage_surface.h"
#include "ui/kit/qt_text.h"
#include "ui/platform/settings_file.h"
#include "ui/print/print_commands.h"
#include "ui/print/printable.h"
#include "ui/reader/chosen_verses.h"
#include "ui/reader/reader_state.h"

using namespace vl;
using namespace vl::test;

namespace {

// What the probe's command did, seen from the test.
struct ProbeLog {
  QStringList marked;  // one reference per run of the command
};

// Its setting: how often its command ran, kept for the next start.
class ProbeSettings {
 public:
  explicit ProbeSettings(QString file) : file_(std::move(file)) {}
  int Runs() const { return file_.Value(QStringLiteral("Probe/Runs")).toInt(); }
  void SetRuns(int runs) { file_.SetValue(QStringLiteral("Probe/Runs"), runs); }

 private:
  SettingsFile file_;
};

class ProbePane : public Pane, public Printable {
  Q_OBJECT

 public:
  ProbePane(PaneContext context, QWidget* parent, ProbeLog& log) : Pane(QStringLiteral("Probe"), context, parent), log_(log) {
    setWidget(new QLabel(QStringLiteral("probe"), this));
  }

  void CopyShown() override {}

  void AddCommands(PaneMenus& menus) override {
    QAction& mark = menus.AddEditItem("mnuEditProbe", QStringLiteral("P&robe Verses"),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y), this);
    connect(&mark, &QAction::triggered, this,
            [this] { Mark(ChosenVerses(Context().state.Passage(), Context().passage)); });
  }

  void AddContextItems(QMenu& menu, const std::vector<VerseKey>& verses) override {
    QAction* mark = menu.addAction(QStringLiteral("P&robe Verses"));
    mark->setObjectName(QStringLiteral("mnuContextProbe"));
    connect(mark, &QAction::triggered, this, [this, verses] { Mark(verses); });
  }

  QString PrintTitle() const override { return QStringLiteral("Probe"); }
  QFont PrintFont() const override { return font(); }
  bool HasSelection() const override { return false; }
  std::vector<PrintSection> PrintSections(bool) const override {
    PrintSection section;
    section.heading = QStringLiteral("Probe printout");
    section.columns.push_back(PrintText{"What the probe prints.", {}, TextEncoding::kUtf8});
    return {section};
  }

 private:
  void Mark(const std::vector<VerseKey>& verses) {
    QStringList references;
    for (const VerseKey& verse : verses) references << QString::fromStdString(ReferenceText(verse));
    log_.marked << references.join(u',');
    ProbeSettings settings(Context().services.UserSettingsFile());
    settings.SetRuns(settings.Runs() + 1);
  }

  ProbeLog& log_;
};

// The program's panes and the probe after them: one line more.
std::vector<PaneEntry> PanesWithProbe(ProbeLog& log) {
  std::vector<PaneEntry> panes = RegisteredPanes();
  panes.push_back({"Probe", QStringLiteral("Pro&be"), QKeySequence(), Qt::RightDockWidgetArea,
                   [&log](PaneContext context, QWidget* parent) { return new ProbePane(context, parent, log); }});
  return panes;
}

class Reader {
 public:
  Reader(const DataFolder& data, ProbeLog& log) : services(data.Path()), window(services, PanesWithProbe(log)) {}
  bool Start() { return window.Form_Load() && ShowActive(window); }
  PassageView* View() const { return window.Passage(); }
  void Lookup(const QString& reference) { TypeAndEnter(NamedChild<QLineEdit>(window, "txtReference"), reference); }
  // The caret on the line of a verse of Genesis 1, the view focused.
  void CaretOn(int verse) {
    const std::size_t at = View()->Text().find("\r\n" + std::to_string(verse) + " ");
    QVERIFY(at != std::string::npos);
    View()->setFocus(Qt::OtherFocusReason);
    View()->SetSelStart(static_cast<std::int64_t>(at + 2));
  }

  FakeAppServices services;
  frmMain window;
};

QStringList Captions(const QMenu* menu) {
  QStringList captions;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) captions << action->text();
  }
  return captions;
}

}  // namespace

class PaneHostingTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void aPanesCommandWorksByItsKeyWhetherOrNotItIsOpen() {
    DataFolder data;
    ProbeLog log;
    Reader reader(data, log);
    QVERIFY(reader.Start());
    auto* probe = reader.window.findChild<ProbePane*>();
    QVERIFY(probe && !probe->isVisible());

    // Its item stands with the other panes' commands, before the highlights.
    const auto* edit = NamedChild<QMenu>(reader.window, "mnuEdit");
    const QStringList captions = Captions(edit);
    QVERIFY2(captions.indexOf(QStringLiteral("Toggle Boo&kmark")) + 1 == captions.indexOf(QStringLiteral("P&robe Verses")) &&
                 captions.indexOf(QStringLiteral("P&robe Verses")) + 1 == captions.indexOf(QStringLiteral("&Highlight")),
             qPrintable(captions.join(u'|')));

    reader.Lookup(QStringLiteral("genesis 1"));
    reader.CaretOn(2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    // Opened by its View item, the pane has the focus; the key still acts on the passage's caret.
    NamedChild<QAction>(reader.window, "mnuViewProbe")->trigger();
    QVERIFY(probe->isVisible());
    reader.CaretOn(3);
    QTest::keyClick(reader.View(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(reader.View(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(log.marked, QStringList({QStringLiteral("Genesis 1:2"), QStringLiteral("Genesis 1:3,Genesis 1:4")}));
  }

  // The context menu from the keyboard at the caret: the probe's item acts
  // on the verse there.
  void aPanesContextItemActsOnTheVerseClicked() {
    DataFolder data;
    ProbeLog log;
    Reader reader(data, log);
    QVERIFY(reader.Start());
    reader.Lookup(QStringLiteral("genesis 1"));
    reader.CaretOn(5);
    const QPoint caret = reader.View()->cursorRect().center();
    QTimer::singleShot(0, [] {
      QWidget* popup = QApplication::activePopupWidget();
      if (!popup) return;
      auto* probe = popup->findChild<QAction*>(QStringLiteral("mnuContextProbe"));
      popup->close();
      if (probe) probe->trigger();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, reader.View()->viewport()->mapTo(reader.View(), caret),
                            reader.View()->viewport()->mapToGlobal(caret));
    QApplication::sendEvent(reader.View(), &event);
    QCOMPARE(log.marked, QStringList{QStringLiteral("Genesis 1:5")});
  }

  // Open, it prints after the passage; its setting is there at the next start.
  void aPanesPrintoutAndSettingCome() {
    DataFolder data;
    ProbeLog log;
    {
      Reader reader(data, log);
      QVERIFY(reader.Start());
      reader.Lookup(QStringLiteral("genesis 1"));
      const TempFolder out("versalume-pdf");
      const QString closed = PathToQString(out / "closed.pdf");
      QVERIFY(reader.window.Printing().ExportPdfTo(closed));
      QVERIFY(!PdfPages(closed).join(u'\n').contains(QStringLiteral("What the probe prints.")));
      NamedChild<QAction>(reader.window, "mnuViewProbe")->trigger();
      const QString open = PathToQString(out / "open.pdf");
      QVERIFY(reader.window.Printing().ExportPdfTo(open));
      const QString printed = PdfPages(open).join(u'\n');
      QVERIFY2(printed.indexOf(QStringLiteral("What the probe prints.")) > printed.indexOf(QStringLiteral("In the beginning")),
               qPrintable(printed));

      reader.CaretOn(1);
      QTest::keyClick(reader.View(), Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
      QTest::keyClick(reader.View(), Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
      reader.window.close();
    }
    Reader next(data, log);
    QVERIFY(next.Start());
    QCOMPARE(ProbeSettings(next.services.UserSettingsFile()).Runs(), 2);
    // The layout kept opens it again.
    QVERIFY(next.window.findChild<ProbePane*>()->isVisible());
  }
};

QTEST_MAIN(PaneHostingTest)
#include "pane_hosting_test.moc"
