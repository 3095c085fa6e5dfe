#pragma once

#include <QDialog>

#include "core/session/session_record.h"
#include "ui/kit/event_guard.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace vl {

class AppServices;

// "Bible Options": whether the reading position is restored at start-up.
// Keeps a record of its own; OK copies it over the program-wide one.
class frmOptions : public QDialog {
  Q_OBJECT

 public:
  frmOptions(AppServices& services, SessionRecord& programRecord, QWidget* owner);

  // Sets the box from the program-wide flag and shows the dialog; Modal 1
  // keeps the owner from taking input until the dialog is hidden.
  void Display(int Modal, QWidget* Frm);

  void chkSavePosition_Click();
  // Virtual so that a test can make it fail and see the dialog go on.
  virtual void cmdOK_Click();
  void cmdCancel_Click();

 protected:
  void reject() override;

 private:
  EventGuard guard_;
  SessionRecord& programRecord_;
  SessionRecord record_{};
  bool placed_ = false;
  QGroupBox* Frame1 = nullptr;
  QCheckBox* chkSavePosition = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
};

}  // namespace vl
