// The About box: what it shows, how it closes, and its shared launcher.
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ui/platform/CShell.h"
#include "ui/windows/frmAbout.h"
#include "fake_app_services.h"
#include "program_version.h"
#include "named_child.h"

using namespace vl;
using namespace vl::test;

namespace {

using vl::test::NamedChild;

const QString kWeb = QString::fromLatin1(author::kWebAddress);
// The mail link is expected to open as a mailto: address, while Label3 shows the bare address
// without that prefix.
const QString kMail = QStringLiteral("mailto:") + QString::fromLatin1(author::kMailAddress);

}  // namespace

class AboutBoxTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void showsTitleAndVersionEachTime() {
    FakeAppServices services(QStringLiteral("/app"));
    // The launcher is owned here, outside the box, and passed to each box by reference, so it can
    // outlive one showing.
    std::unique_ptr<CShell> launcher;
    for (int showing = 0; showing < 2; ++showing) {
      frmAbout box(services, launcher, nullptr);
      QCOMPARE(box.windowTitle(), QStringLiteral("About Versalume"));
      QCOMPARE(NamedChild<QLabel>(box, "lblTitle")->text(), QStringLiteral("Versalume"));
      QCOMPARE(NamedChild<QLabel>(box, "lblVersion")->text(), vl::test::ProgramVersion());
      // The version label must sit inside Picture2, not beside it.
      QCOMPARE(NamedChild<QLabel>(box, "lblVersion")->parentWidget(), NamedChild<QLabel>(box, "Picture2"));
      QCOMPARE(NamedChild<QLabel>(box, "label1")->text(), QStringLiteral("Designed by:"));
      QCOMPARE(NamedChild<QLabel>(box, "Label3")->text(), QString::fromLatin1(author::kMailAddress));
      QCOMPARE(NamedChild<QLabel>(box, "Label4")->text(), kWeb);
    }
    // Showing the box, even twice, must not create a launcher; only a link click may.
    QVERIFY(!launcher);
  }

  void closes_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    // Key 0 marks the row that clicks cmdOK with the mouse instead of pressing a key.
    QTest::newRow("OK clicked") << 0;
  }

  void closes() {
    QFETCH(int, key);
    FakeAppServices services(QStringLiteral("/app"));
    std::unique_ptr<CShell> launcher;
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    frmAbout box(services, launcher, &owner);
    // A zero-delay timer fires only once exec() runs its event loop, so the input reaches the box
    // while it is modal.
    QTimer::singleShot(0, &box, [&] {
      if (key == 0) {
        QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
      } else {
        QTest::keyClick(&box, Qt::Key(key));
      }
    });
    // If the box ignores the input, done(-1) ends exec() with -1, so the comparison fails instead
    // of hanging.
    QTimer::singleShot(5000, &box, [&] { box.done(-1); });  // a box that stays open fails below
    QCOMPARE(box.exec(), int(QDialog::Accepted));
    QVERIFY(!box.isVisible());
  }

  // Each row: the links clicked per showing of the box; every call uses the
  // directory of the first click of the run.
  void linksShareOneLauncher_data() {
    QTest::addColumn<QList<QStringList>>("showings");
    QTest::addColumn<QStringList>("calls");
    // Each expected call is "Open|" followed by the target, an empty field, the run's first link
    // and 0.
    QTest::newRow("web then mail") << QList<QStringList>{{"Label4", "Label3"}}
                                   << QStringList{"Open|" + kWeb + "||" + kWeb + "|0",
                                                  "Open|" + kMail + "||" + kWeb + "|0"};
    // The second showing still carries kMail in its call, so the one launcher serves both boxes.
    QTest::newRow("mail, reopen, web") << QList<QStringList>{{"Label3"}, {"Label4"}}
                                       << QStringList{"Open|" + kMail + "||" + kMail + "|0",
                                                      "Open|" + kWeb + "||" + kMail + "|0"};
  }

  void linksShareOneLauncher() {
    QFETCH(QList<QStringList>, showings);
    QFETCH(QStringList, calls);
    FakeAppServices services(QStringLiteral("/app"));
    std::unique_ptr<CShell> launcher;
    for (const QStringList& links : showings) {
      frmAbout box(services, launcher, nullptr);
      box.show();
      // NamedChild takes a C string, so the row's name is converted to Latin-1 first.
      for (const QString& link : links) QTest::mouseClick(NamedChild<QLabel>(box, link.toLatin1().constData()), Qt::LeftButton);
      // Each box is closed before the next showing builds a fresh one.
      box.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    }
    QCOMPARE(services.documentsOpened, calls);
  }

  void linksLookLikeLinks() {
    FakeAppServices services(QStringLiteral("/app"));
    std::unique_ptr<CShell> launcher;
    frmAbout box(services, launcher, nullptr);
    for (const char* name : {"Label3", "Label4"}) {
      QLabel* link = NamedChild<QLabel>(box, name);
      QVERIFY(link->font().underline());
      // A link must show all three cues: underline, blue text and a pointing-hand cursor.
      QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
      QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
  }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
