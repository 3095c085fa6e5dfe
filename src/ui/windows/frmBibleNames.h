#pragma once

#include <string>

#include "ui/windows/dictionary_window.h"

namespace vl {

// The names dictionary: the meaning of a proper name.
class frmBibleNames : public DictionaryWindow {
  Q_OBJECT

 public:
  // Loads the names list (Form_Load); throws AppError when the file cannot be read.
  frmBibleNames(AppServices& services, std::string namesDictionaryPath, QWidget* owner,
                TextEncoding encoding = TextEncoding::kWindows1252);

  void Form_Load();
  void lstNames_DblClick();
};

}  // namespace vl
