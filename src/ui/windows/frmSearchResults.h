#pragma once

#include <QDialog>

#include "ui/kit/event_guard.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vl {

class AppServices;
class PassageView;

// "Find within results": steps through the occurrences of a text in whatever
// the passage view holds, selecting each in turn. All progress lives in the
// view's caret and selection.
class frmSearchResults : public QDialog {
  Q_OBJECT

 public:
  frmSearchResults(AppServices& services, PassageView& view, QWidget* owner);

  // Shows the dialog modeless at the owner's top-left corner.
  void Display(QWidget* owner);

  // Virtual so that a test can make it fail and see the dialog go on.
  virtual void cmdFind_Click();
  void cmdCancel_Click();

 protected:
  void reject() override;

 private:
  AppServices& services_;
  EventGuard guard_;
  PassageView& view_;
  QLabel* Label1 = nullptr;
  QLineEdit* txtSearch = nullptr;
  QCheckBox* chkWordSearch = nullptr;
  QPushButton* cmdFind = nullptr;
  QPushButton* cmdCancel = nullptr;
};

}  // namespace vl
