#pragma once

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ui/windows/main/frmMain.h"
#include "ui/kit/passage_view.h"
#include "data_folder.h"
#include "fake_app_services.h"

namespace vl::test {

// A main window over a data folder, with the recording services.
class ReaderWindow {
 public:
  explicit ReaderWindow(const DataFolder& data)
      : services(data.Path()), window(std::make_unique<frmMain>(services)) {}

  // Runs start-up and shows the window, active, as a user would see it.
  bool Start() {
    if (!window->Form_Load()) return false;
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get());
  }

  template <typename T>
  T* Child(const char* name) const {
    T* child = window->findChild<T*>(QLatin1String(name));
    if (!child) qFatal("no child %s", name);
    return child;
  }
  QAction* Action(const char* name) const { return Child<QAction>(name); }
  PassageView* Passage() const { return window->Passage(); }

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
    QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || menu->objectName() != QLatin1String("mnuBibles")) return {};
    QTest::keyClick(menu, Qt::Key_A);
    return chosen;
  }

  FakeAppServices services;
  std::unique_ptr<frmMain> window;
};

}  // namespace vl::test
