#pragma once

#include <QDialog>
#include <QPointer>
#include <string>
#include <vector>

#include "core/library/bible_library.h"
#include "core/library/import_progress.h"
#include "core/library/sword_modules.h"
#include "ui/kit/event_guard.h"

class QLabel;
class QListWidget;
class QProgressDialog;
class QPushButton;

namespace vl {

class AppServices;
class BibleImport;

// "Add a Bible or Commentary": lists the SWORD Bibles and commentaries
// installed on the machine that the library does not hold yet and imports the one chosen into the user's
// library, showing its progress with a Cancel button. Modal: the owner runs
// exec() and, when it accepts, reads ImportedFolder().
class frmAddBible : public QDialog {
  Q_OBJECT

 public:
  frmAddBible(AppServices& services, const BibleLibrary& library, QWidget* owner);
  ~frmAddBible() override;

  // The new Bible's folder (native path) once an import succeeded; empty
  // before.
  const std::string& ImportedFolder() const { return importedFolder_; }
  // True when what was imported is a commentary, which is no Bible to show.
  bool ImportedCommentary() const { return importedCommentary_; }

  void cmdAdd_Click();
  void cmdCancel_Click();
  void lstModules_DblClick();

 protected:
  void reject() override;

 private:
  void ListModules(const BibleLibrary& library);
  void StartImport(const SwordModule& module);
  void ShowProgress(const ImportProgress& progress);
  void ImportSucceeded(const QString& folder);
  void ImportFailed(const QString& message);
  void CancelImport();
  void CloseProgress();
  void UpdateAddButton();

  AppServices& services_;
  EventGuard guard_;
  std::vector<SwordModule> offered_;
  std::string importedFolder_;
  bool importedCommentary_ = false;
  bool importingCommentary_ = false;
  QString importing_;  // the label of the module being imported
  BibleImport* import_ = nullptr;
  QPointer<QProgressDialog> progress_;
  QLabel* lblModules = nullptr;
  QListWidget* lstModules = nullptr;
  QLabel* lblStatus = nullptr;
  QPushButton* cmdAdd = nullptr;
  QPushButton* cmdCancel = nullptr;
};

}  // namespace vl
