#pragma once

#include <QTextBrowser>
#include <vector>

namespace vl {

// "Versalume Help": shows an HTML help file from its contents page, the top.
// A help file that cannot be read is reported in the viewer's own page.
// The links inside the page are followed, and Back (Alt+Left, Backspace)
// and Forward (Alt+Right) return through them; Esc closes the viewer.
class HelpViewer : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* owner = nullptr);

  // Loads the file afresh and shows its beginning; the way back starts anew.
  void OpenContents(const QString& helpFile);

  void Back();
  void Forward();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FollowLink(const QUrl& link);
  // The places left, as scroll positions of the one page.
  std::vector<int> back_, forward_;
};

}  // namespace vl
