#include "ui/windows/main/pane_column.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <algorithm>
#include <cmath>

#include "ui/kit/pane.h"

namespace vl {
namespace {

// The smallest window every pane must still fit, with all of them open.
constexpr int kSmallestWindowHeight = 600;
// What the column keeps beside the main window's own controls in a window
// 800 pixels wide.
constexpr int kNarrowestColumn = 160;

// A pane's content, scrolled sideways where the column is narrower than the
// content can be: as tall as the content needs, as narrow as the column.
class SidewaysScroll : public QScrollArea {
 public:
  explicit SidewaysScroll(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  QSize minimumSizeHint() const override {
    const QSize content = Content();
    return {std::min(content.width(), kNarrowestColumn), content.height() + horizontalScrollBar()->sizeHint().height()};
  }
  QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }

 private:
  QSize Content() const {
    return widget() ? widget()->minimumSizeHint().expandedTo(widget()->minimumSize()) : QSize();
  }
};

int MinimumHeight(const Pane& pane) { return pane.minimumSizeHint().expandedTo(pane.minimumSize()).height(); }

// The tabs under a group of panes that share their place.
int TabBarHeight(const QWidget& window) {
  QTabBar probe;
  probe.setFont(window.font());
  probe.setStyle(window.style());
  probe.addTab(QStringLiteral("Bookmarks"));
  return probe.sizeHint().height();
}

}  // namespace

PaneColumn::PaneColumn(QMainWindow& window, const std::vector<Pane*>& panes, QString settingsFile)
    : window_(window), panes_(panes), settings_(std::move(settingsFile)), share_(settings_.PaneShare()) {}

void PaneColumn::Hold(Pane& pane) {
  QWidget* content = pane.widget();
  if (!content) return;
  auto* scroll = new SidewaysScroll(&pane);
  scroll->setWidget(content);
  pane.setWidget(scroll);
}

Pane* PaneColumn::Lead() const {
  for (Pane* pane : panes_) {
    const Qt::DockWidgetArea area = window_.dockWidgetArea(pane);
    if (pane->InFront() && !pane->isFloating() &&
        (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)) {
      return pane;
    }
  }
  return nullptr;
}

void PaneColumn::Fit(const Pane* opening) {
  FitArea(Qt::LeftDockWidgetArea, opening);
  FitArea(Qt::RightDockWidgetArea, opening);
}

int PaneColumn::Room() const {
  const int menu = window_.menuBar()->isVisible() ? window_.menuBar()->height() : 0;
  const int frame = window_.frameGeometry().height() - window_.geometry().height();
  int smallest = kSmallestWindowHeight;
  if (const QScreen* screen = window_.screen()) smallest = std::min(smallest, screen->availableGeometry().height());
  return std::min(window_.height(), smallest - frame) - menu;
}

void PaneColumn::FitArea(int area, const Pane* opening) {
  // The open panes of the area from the top, those that share a place as
  // tabs in one group.
  std::vector<std::vector<Pane*>> groups;
  for (Pane* pane : panes_) {
    if ((pane->isHidden() && pane != opening) || pane->isFloating() || window_.dockWidgetArea(pane) != area) continue;
    const QList<QDockWidget*> sharing = window_.tabifiedDockWidgets(pane);
    auto group = std::find_if(groups.begin(), groups.end(), [&sharing](const std::vector<Pane*>& g) {
      return std::any_of(g.begin(), g.end(), [&sharing](Pane* member) { return sharing.contains(member); });
    });
    if (group == groups.end()) {
      groups.push_back({pane});
    } else {
      group->push_back(pane);
    }
  }
  const int tabs = TabBarHeight(window_);
  const int separator = window_.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window_);
  const auto needed = [&] {
    int height = 0;
    for (const std::vector<Pane*>& group : groups) {
      int tallest = 0;
      for (const Pane* pane : group) tallest = std::max(tallest, MinimumHeight(*pane));
      height += tallest + (group.size() > 1 ? tabs : 0) + separator;
    }
    return height;
  };
  // From the bottom up, a group that does not fit joins the one above it.
  const int room = Room();
  while (groups.size() > 1 && needed() > room) {
    std::vector<Pane*> last = std::move(groups.back());
    groups.pop_back();
    for (Pane* pane : last) {
      window_.tabifyDockWidget(groups.back().front(), pane);
      groups.back().push_back(pane);
    }
  }
}

void PaneColumn::GiveRoomTo(Pane& pane) {
  const int wanted = pane.sizeHint().width();
  // Docked beside the passage: a floating pane has a window of its own.
  const Qt::DockWidgetArea area = window_.dockWidgetArea(&pane);
  if (pane.isFloating() || (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea)) return;
  const int width = std::max(wanted, pane.width());
  int windowWidth = window_.width();
  if (width > pane.width() && !window_.isMaximized() && !window_.isFullScreen() && window_.screen()) {
    const QRect screen = window_.screen()->availableGeometry();
    const int grow = std::clamp(screen.width() - window_.frameGeometry().width(), 0, width - pane.width());
    // To the right where the screen has room, else moved left for it.
    const int beyond = window_.frameGeometry().right() + grow - screen.right();
    if (beyond > 0) window_.move(window_.pos() - QPoint(beyond, 0));
    windowWidth += grow;
    window_.resize(windowWidth, window_.height());
  }
  window_.resizeDocks({&pane}, {width}, Qt::Horizontal);
  // The share the pane has once the window has the width asked for.
  SetShare(static_cast<double>(width) / windowWidth);
}

void PaneColumn::WindowResized(const QSize& old, const QSize& now) {
  if (!old.isValid() || old.width() <= 0 || old.width() == now.width()) return;
  Pane* lead = Lead();
  if (!lead) return;
  // Until the user sets one, the column keeps the share it had.
  if (!share_) share_ = static_cast<double>(lead->width()) / old.width();
  window_.resizeDocks({lead}, {static_cast<int>(std::lround(*share_ * now.width()))}, Qt::Horizontal);
}

void PaneColumn::EdgePressed() {
  const Pane* lead = Lead();
  pressedWidth_ = lead ? std::optional(lead->width()) : std::nullopt;
}

void PaneColumn::EdgeReleased() {
  const Pane* lead = Lead();
  if (lead && pressedWidth_ && lead->width() != *pressedWidth_ && window_.width() > 0) {
    SetShare(static_cast<double>(lead->width()) / window_.width());
  }
  pressedWidth_.reset();
}

void PaneColumn::SetShare(double share) {
  if (!(share > 0.0 && share < 1.0)) return;
  share_ = share;
  settings_.SetPaneShare(share);
}

}  // namespace vl
