#pragma once

#include <QRect>
#include <QString>
#include <optional>
#include <string>

namespace vl {

// This user's preferences, kept in one settings file; every value is
// written at once, so a crash loses none.
class UserSettings {
 public:
  explicit UserSettings(QString file) : file_(std::move(file)) {}

  // The passage view's text size in points; the default when none is kept
  // or the kept one is out of range.
  double PassagePoints() const;
  void SetPassagePoints(double points);

  // The main window's normal place and size (QWidget::normalGeometry), none
  // if none is kept or the kept one is not a rectangle; and whether it was
  // maximised.
  std::optional<QRect> WindowNormalGeometry() const;
  bool WindowMaximised() const;
  void SetWindowGeometry(const QRect& normal, bool maximised);

  // Where the panes beside the passage dock and which are open
  // (QMainWindow::saveState); empty if none.
  QByteArray PaneLayout() const;
  void SetPaneLayout(const QByteArray& layout);

  // Whether searches leave accents aside; none until the user chooses.
  std::optional<bool> IgnoreAccents() const;
  void SetIgnoreAccents(bool ignore);

  // The folder of the Bible shown last (native path); empty if none.
  std::string LastBible() const;
  void SetLastBible(const std::string& folder);

  // The folder of the commentary chosen last (native path); empty if none.
  std::string LastCommentary() const;
  void SetLastCommentary(const std::string& folder);

 private:
  QString file_;
};

}  // namespace vl
