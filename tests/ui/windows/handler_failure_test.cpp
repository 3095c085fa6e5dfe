// A handler of the options dialog, the find dialog or the About box that
// fails shows one numbered message, and the dialog and the reader go on.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "core/text/app_error.h"
#include "main_window_harness.h"
#include "ui/platform/CShell.h"
#include "ui/windows/frmAbout.h"
#include "ui/windows/frmOptions.h"
#include "ui/windows/frmSearchResults.h"
#include "named_child.h"

using namespace vl;
using namespace vl::test;

namespace {

// The dialogs with one handler that fails the first time it runs.
class FailingOptions : public frmOptions {
 public:
  using frmOptions::frmOptions;
  // The first OK throws a plain std::runtime_error, which the reader shows as "Error 51: Internal
  // error"; every later OK runs the real handler.
  void cmdOK_Click() override {
    if (failures_++ == 0) throw std::runtime_error("options");
    frmOptions::cmdOK_Click();
  }

 private:
  // Counts calls, so the failure happens only once per dialog.
  int failures_ = 0;
};

class FailingFind : public frmSearchResults {
 public:
  using frmSearchResults::frmSearchResults;
  void cmdFind_Click() override {
    // The first Find throws an AppError, which surfaces as "Error 9: Subscript out of range";
    // later presses search normally.
    if (failures_++ == 0) throw AppError(err::SubscriptOutOfRange);
    frmSearchResults::cmdFind_Click();
  }

 private:
  int failures_ = 0;
};

// A desktop whose shell fails the first request.
class FailingShellServices : public FakeAppServices {
 public:
  using FakeAppServices::FakeAppServices;
  // The first shell request throws; the second reaches the fake services, which record the opened
  // document.
  int OpenDocument(const QString& operation, const QString& file, const QString& parameters, const QString& directory,
                   int showCommand) override {
    if (failures_++ == 0) throw std::runtime_error("shell");
    return FakeAppServices::OpenDocument(operation, file, parameters, directory, showCommand);
  }

 private:
  int failures_ = 0;
};

using vl::test::NamedChild;

}  // namespace

class HandlerFailureTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A failing OK must leave the session untouched and the dialog open, and the retry must apply
  // the change and close it.
  void optionsDialog() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    // The value is read before the dialog opens, so the check after the failed OK can show that
    // nothing was applied.
    const std::uint8_t before = h.window.Session().savePosition;
    FailingOptions options(h.services, h.window.Session(), &h.window);
    options.Display(1, &h.window);
    QVERIFY(QTest::qWaitForWindowActive(&options));
    auto* savePosition = NamedChild<QCheckBox>(options, "chkSavePosition");
    QTest::mouseClick(savePosition, Qt::LeftButton);
    QVERIFY(savePosition->isChecked());

    // OK fails: one message, nothing applied, the dialog stays for another try.
    QTest::keyClick(savePosition, Qt::Key_Return);
    // Exactly one message is expected, so the failure is neither swallowed nor reported twice.
    QCOMPARE(h.services.messages, QStringList{QStringLiteral("Error 51: Internal error")});
    QCOMPARE(h.window.Session().savePosition, before);
    QVERIFY(options.isVisible());

    QTest::keyClick(savePosition, Qt::Key_Return);
    QVERIFY(!options.isVisible());
    QCOMPARE(h.window.Session().savePosition, 1);
    QCOMPARE(h.services.messages.size(), 1);
    // The lookup shows that the main window still works after the handler failed.
    h.Lookup(QStringLiteral("gen 3:2"));
    QCOMPARE(h.Heading(), QStringLiteral("GENESIS 3:2"));
  }

  void findDialog() {
    MainWindowHarness h;
    QVERIFY(h.ShowActive());
    h.View()->SetText("love and love");
    FailingFind find(h.services, *h.View(), h.window.State(), &h.window);
    find.Display(&h.window);
    QVERIFY(QTest::qWaitForWindowActive(&find));
    QLineEdit* box = NamedChild<QLineEdit>(find, "txtSearch");
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box, QStringLiteral("love"));

    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(h.services.messages, QStringList{QStringLiteral("Error 9: Subscript out of range")});
    // A failed Find leaves no selection in the view.
    QCOMPARE(h.View()->SelLength(), 0);
    QVERIFY(find.isVisible());

    // The next Find works as ever.
    QTest::keyClick(box, Qt::Key_Return);
    // The retry selects the first "love", at 0 with length 4, and adds no message.
    QCOMPARE(h.View()->SelStart(), 0);
    QCOMPARE(h.View()->SelLength(), 4);
    QCOMPARE(h.services.messages.size(), 1);
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!find.isVisible());
  }

  void aboutBox() {
    FailingShellServices services(QStringLiteral("/app"));
    std::unique_ptr<CShell> launcher;
    frmAbout box(services, launcher, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QLabel* web = NamedChild<QLabel>(box, "Label4");

    // Clicking this label asks the shell to open a document, which the fake services make fail the
    // first time.
    QTest::mouseClick(web, Qt::LeftButton);
    QCOMPARE(services.messages, QStringList{QStringLiteral("Error 51: Internal error")});
    QVERIFY(box.isVisible());

    QTest::mouseClick(web, Qt::LeftButton);
    // The second click gets through: one document is recorded and the message count stays at one.
    QCOMPARE(services.documentsOpened.size(), 1);
    QCOMPARE(services.messages.size(), 1);
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.isVisible());
    // Return accepts the box once the failure is over.
    QCOMPARE(box.result(), int(QDialog::Accepted));
  }
};

QTEST_MAIN(HandlerFailureTest)
#include "handler_failure_test.moc"
