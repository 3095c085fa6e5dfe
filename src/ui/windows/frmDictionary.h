#pragma once

#include <string>

#include "ui/windows/dictionary_window.h"

namespace vl {

class ReferenceOpener;

// The word dictionary: a headword's definition and its cross references,
// which open their passage in the main window.
class frmDictionary : public DictionaryWindow {
  Q_OBJECT

 public:
  // Loads the word list (Form_Load); throws AppError when the file cannot be read.
  frmDictionary(AppServices& services, std::string wordDictionaryPath, ReferenceOpener& opener, QWidget* owner,
                TextEncoding encoding = TextEncoding::kWindows1252);

  void Form_Load();
  void txtWord_GotFocus();
  void txtWord_KeyDown(int keyCode);
  void lstWords_DblClick();
  void lstReferences_DblClick();

 protected:
  void ShowReferences(const std::vector<std::string>& references) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ReferenceOpener& opener_;
  QListWidget* lstReferences = nullptr;
};

}  // namespace vl
