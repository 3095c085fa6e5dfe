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
#include <QString>
#include <QTest>
#include <QTimer>
#include <optional>
#include <utility>

#include "ui/kit/passage_view.h"
#include "ui/windows/registered_panes.h"
#include "ui/windows/main/frmMain.h"
#include "data_folder.h"
#include "fake_app_services.h"
#include "named_child.h"

namespace vl::test {

// What a user does to any window: shows it, types into its boxes, clicks
// its lists.
bool ShowActive(QWidget& window);
// Click, replace the box's text, press Enter.
void TypeAndEnter(QLineEdit* box, const QString& typed);
// Any script: a character past ASCII arrives as a keyboard layout or an
// input method sends it, as the text of a key event.
void TypeText(QWidget* box, const QString& typed);
void ClickRow(QListWidget* list, int row);
QString CurrentText(const QListWidget* list);
// Bibles › Add a Bible by its keys (Alt+B, then A), where the first row
// that starts with rowStart is chosen and Enter pressed; returns once the
// dialog has closed. The row's text; empty when the menu, the dialog or
// the row did not come.
QString AddBibleByKeys(QWidget& window, const QString& rowStart);

// The program's main window with every pane, and the counts of its list
// handlers that it keeps for tests.
class TestedMainWindow : public frmMain {
 public:
  explicit TestedMainWindow(AppServices& services) : frmMain(services, RegisteredPanes()) {}
  using frmMain::Runs;
};

// The main window over the services a test or a benchmark gives it (made
// from the arguments, before the window). Controls are reached by their
// names, as a user reaches them.
template <class Services>
class MainWindowOn {
 public:
  template <class... ServicesArguments>
  explicit MainWindowOn(ServicesArguments&&... arguments)
      : services(std::forward<ServicesArguments>(arguments)...), window(services) {}

  // Start-up as the program runs it, the window not yet shown.
  bool Load() {
    loaded = window.Form_Load();
    return loaded;
  }
  // Start-up, then the window shown, active, as a user would see it.
  bool Start() { return Load() && ShowActive(); }
  // Shown and active, so that focus and window shortcuts behave as on a desktop.
  bool ShowActive() { return test::ShowActive(window); }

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

  static void TypeAndEnter(QLineEdit* box, const QString& typed) { test::TypeAndEnter(box, typed); }
  static void TypeText(QWidget* box, const QString& typed) { test::TypeText(box, typed); }
  void Lookup(const QString& typed) { TypeAndEnter(Reference(), typed); }
  void Search(const QString& query, bool wordSearch) {
    WordSearch()->setChecked(wordSearch);
    TypeAndEnter(Query(), query);
  }
  QString AddBibleByKeys(const QString& rowStart) { return test::AddBibleByKeys(window, rowStart); }
  static void ClickRow(QListWidget* list, int row) { test::ClickRow(list, row); }
  static QString CurrentText(const QListWidget* list) { return test::CurrentText(list); }

  Services services;
  TestedMainWindow window;
  bool loaded = false;
};

// The data folder a harness runs on: the test's own, or a private copy of
// the fixture.
class HarnessData {
 protected:
  HarnessData() : ownData_(std::in_place), data(*ownData_) {}
  explicit HarnessData(const DataFolder& folder) : data(folder) {}

 private:
  std::optional<DataFolder> ownData_;  // before data, which may refer to it

 public:
  const DataFolder& data;
};

// The main window with a fake desktop that records messages and the
// clipboard.
class MainWindowHarness : public HarnessData, public MainWindowOn<FakeAppServices> {
 public:
  // On a private copy of the fixture data folder, started as the program
  // starts it (not yet shown).
  MainWindowHarness() : MainWindowOn(data.Path()) { Load(); }
  // On a data folder of the test's own, the user's files where the test
  // keeps them; Start() starts it.
  explicit MainWindowHarness(const DataFolder& folder, const UserFiles& user = {})
      : HarnessData(folder), MainWindowOn(folder.Path(), user) {}
};

}  // namespace vl::test
