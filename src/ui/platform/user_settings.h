#pragma once

#include <QRect>
#include <QString>
#include <optional>
#include <string>

#include "ui/platform/settings_file.h"

namespace vl {

// The main window's preferences in this user's settings file; each pane
// keeps its own beside them.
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
  // The share of the window's width the panes' column has (between 0 and
  // 1, as the user last set it); none if none is kept or it is out of range.
  std::optional<double> PaneShare() const;
  void SetPaneShare(double share);

  // Whether searches leave accents aside; none until the user chooses.
  std::optional<bool> IgnoreAccents() const;
  void SetIgnoreAccents(bool ignore);

  // The folder of the Bible shown last (native path); empty if none.
  std::string LastBible() const;
  void SetLastBible(const std::string& folder);

 private:
  SettingsFile file_;
};

}  // namespace vl
