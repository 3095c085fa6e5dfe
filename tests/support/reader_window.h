#pragma once

#include <QAction>
#include <QtTest>
#include <memory>

#include "ui/windows/frmMain.h"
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

  FakeAppServices services;
  std::unique_ptr<frmMain> window;
};

}  // namespace vl::test
