#pragma once

#include <QTextBrowser>

namespace vl {

// "Versalume Help": shows an HTML help file from its contents page, the top.
// A help file that cannot be read is reported in the viewer's own page.
class HelpViewer : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* owner = nullptr);

  // Loads the file afresh and shows its beginning.
  void OpenContents(const QString& helpFile);
};

}  // namespace vl
