#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "core/library/bible_library.h"

class QListWidget;
class QPushButton;

namespace vl {

// "Open in New Window": the library's Bibles but the one shown here; the
// one chosen (Enter, or Open) is read in another window of its own.
class frmOpenInNewWindow : public QDialog {
  Q_OBJECT

 public:
  frmOpenInNewWindow(const BibleLibrary& library, const std::string& shownBible, QWidget* owner);

  // Whether there is any other Bible to choose.
  bool HasChoice() const { return !folders_.empty(); }
  // The folder of the Bible chosen; empty until one is.
  std::string ChosenFolder() const;

 private:
  std::vector<std::string> folders_;  // by row
  QListWidget* lstBibles = nullptr;
  QPushButton* cmdOpen = nullptr;
  QPushButton* cmdCancel = nullptr;
};

}  // namespace vl
