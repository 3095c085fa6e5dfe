#pragma once

#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "ui/platform/user_settings.h"

class QMainWindow;

namespace vl {

class Pane;

// The column of panes docked beside the passage. Panes that no longer fit
// one above another share it as tabs, so that opening one never makes the
// window taller than it is, nor keeps it from being made as small as
// 800 by 600; and the column takes its share of any width the window
// gains or loses, the share the user gave it by dragging its edge.
class PaneColumn {
 public:
  PaneColumn(QMainWindow& window, const std::vector<Pane*>& panes, QString settingsFile);

  // A pane docks in the column with its content scrolled sideways where the
  // column is narrower than the content can be.
  static void Hold(Pane& pane);
  // After the layout was restored or the panes' text zoomed; and before a
  // pane opens, which is counted in, so that it opens in a place it fits.
  void Fit(const Pane* opening = nullptr);
  // A pane opened narrower than it reads well: the window grows for it
  // where the screen has room, the passage gives up the rest.
  void GiveRoomTo(Pane& pane);
  void WindowResized(const QSize& old, const QSize& now);
  // The user pressed and released the mouse on the window itself, where
  // the column's edge is dragged.
  void EdgePressed();
  void EdgeReleased();

 private:
  // The pane in front at the top of the column; its width is the column's.
  Pane* Lead() const;
  void FitArea(int area, const Pane* opening);
  // How tall the column may be: as tall as the window has it, and no
  // taller than in the smallest window it must still fit.
  int Room() const;
  void SetShare(double share);

  QMainWindow& window_;
  const std::vector<Pane*>& panes_;
  UserSettings settings_;
  std::optional<double> share_;  // of the window's width
  std::optional<int> pressedWidth_;  // the column's, when the mouse went down
};

}  // namespace vl
