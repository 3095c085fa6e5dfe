#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "core/library/bible_library.h"
#include "core/library/library_removal.h"
#include "ui/kit/event_guard.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vl {

class AppServices;

// "Remove": lists the Bibles and commentaries of the user's own library and
// deletes the one chosen, once the user has said yes. The Bible shown stays.
class frmRemoveFromLibrary : public QDialog {
  Q_OBJECT

 public:
  frmRemoveFromLibrary(AppServices& services, const BibleLibrary& library, std::string shownBible, QWidget* owner);

  bool RemovedAny() const { return removedAny_; }

  void cmdRemove_Click();
  void cmdClose_Click();

 private:
  void ListFolders();
  void UpdateRemoveButton();

  AppServices& services_;
  EventGuard guard_;
  std::string userLibrary_;
  std::string shownBible_;
  std::vector<RemovableFolder> folders_;
  bool removedAny_ = false;
  QLabel* lblFolders = nullptr;
  QListWidget* lstFolders = nullptr;
  QLabel* lblStatus = nullptr;
  QPushButton* cmdRemove = nullptr;
  QPushButton* cmdClose = nullptr;
};

}  // namespace vl
