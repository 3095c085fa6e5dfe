#pragma once

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

#include "ui/windows/main/frmMain.h"
#include "ui/kit/passage_view.h"
#include "data_folder.h"
#include "fake_app_services.h"
#include "named_child.h"

namespace vl::test {

// The main window with a fake desktop that records messages and the
// clipboard. Controls are reached by their names, as a user reaches them.
class MainWindowHarness {
 public:
  // On a private copy of the fixture data folder, started as the program
  // starts it (not yet shown).
  MainWindowHarness() : ownData_(std::in_place), data(*ownData_), services(data.Path()), window(services) {
    loaded = window.Form_Load();
  }
  // On a data folder of the test's own; Start() starts it.
  explicit MainWindowHarness(const DataFolder& folder) : data(folder), services(folder.Path()), window(services) {}

  // Runs start-up and shows the window, active, as a user would see it.
  bool Start() {
    loaded = window.Form_Load();
    return loaded && ShowActive();
  }

  template <class T>
  T* Child(const char* name) const {
    return NamedChild<T>(window, name);
  }
  QAction* Action(const char* name) const { return Child<QAction>(name); }

  QLineEdit* Reference() const { return Child<QLineEdit>("txtReference"); }
  QLineEdit* Query() const { return Child<QLineEdit>("txtQuery"); }
  QCheckBox* WordSearch() const { return Child<QCheckBox>("chkWordSearch"); }
  QCheckBox* UpdateList() const { return Child<QCheckBox>("chkUpdateList"); }
  QComboBox* Testaments() const { return Child<QComboBox>("cmbTestaments"); }
  QListWidget* Books() const { return Child<QListWidget>("lstBooks"); }
  QListWidget* Chapters() const { return Child<QListWidget>("lstChapters"); }
  PassageView* View() const { return window.Passage(); }

  QString Heading() const { return Child<QLabel>("lblBook")->text(); }
  QByteArray Text() const { return QByteArray::fromStdString(View()->Text()); }

  // Shown and active, so that focus and window shortcuts behave as on a desktop.
  bool ShowActive() {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
  }

  // Types into a box the way a user does: click, replace its text, press Enter.
  void TypeAndEnter(QLineEdit* box, const QString& typed) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    TypeText(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
  }
  // Any script: a character past ASCII arrives as a keyboard layout or an
  // input method sends it, as the text of a key event.
  static void TypeText(QWidget* box, const QString& typed) {
    for (const QChar c : typed) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(box, c.toLatin1());
      } else {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }
  void Lookup(const QString& typed) { TypeAndEnter(Reference(), typed); }
  void Search(const QString& query, bool wordSearch) {
    WordSearch()->setChecked(wordSearch);
    TypeAndEnter(Query(), query);
  }

  // Bibles › Add a Bible by its keys (Alt+B, then A), where the first row
  // that starts with rowStart is chosen and Enter pressed; returns once the
  // dialog has closed. The row's text; empty when the menu, the dialog or
  // the row did not come.
  QString AddBibleByKeys(const QString& rowStart) {
    QString chosen;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog || dialog->objectName() != QLatin1String("frmAddBible")) return;
      auto* modules = dialog->findChild<QListWidget*>(QStringLiteral("lstModules"));
      const auto rows = modules->findItems(rowStart, Qt::MatchStartsWith);
      if (rows.isEmpty()) {
        dialog->close();  // the window's exec() would wait for ever
        return;
      }
      chosen = rows.first()->text();
      modules->setCurrentItem(rows.first());
      QTest::keyClick(modules, Qt::Key_Return);
    });
    QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || menu->objectName() != QLatin1String("mnuBibles")) return {};
    QTest::keyClick(menu, Qt::Key_A);
    return chosen;
  }

  // Clicks a row of a list box with the mouse.
  static void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }

  static QString CurrentText(const QListWidget* list) {
    return list->currentItem() ? list->currentItem()->text() : QString();
  }

 private:
  std::optional<DataFolder> ownData_;  // before data, which may refer to it

 public:
  const DataFolder& data;
  FakeAppServices services;
  frmMain window;
  bool loaded = false;
};

}  // namespace vl::test
