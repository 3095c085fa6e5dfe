#pragma once

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ui/windows/main/frmMain.h"
#include "ui/kit/passage_view.h"
#include "data_folder.h"
#include "fake_app_services.h"

namespace vl::test {

// The main window on a private copy of the fixture data folder, started as
// the program starts it, with a fake desktop that records messages and the
// clipboard. Controls are reached by their names, as a user reaches them.
class MainWindowHarness {
 public:
  MainWindowHarness() : services(data.Path()), window(services) { loaded = window.Form_Load(); }

  template <class T>
  T* Child(const char* name) const {
    T* child = window.findChild<T*>(QLatin1String(name));
    if (!child) qFatal("no control named %s", name);
    return child;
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
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
  }
  void Lookup(const QString& typed) { TypeAndEnter(Reference(), typed); }
  void Search(const QString& query, bool wordSearch) {
    WordSearch()->setChecked(wordSearch);
    TypeAndEnter(Query(), query);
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

  DataFolder data;
  FakeAppServices services;
  frmMain window;
  bool loaded = false;
};

}  // namespace vl::test
