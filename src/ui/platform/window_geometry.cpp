#include "ui/platform/window_geometry.h"

#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>

#include "ui/kit/controls.h"
#include "ui/platform/user_settings.h"

namespace vl {
namespace {

// The main window's layout: the frame is as wide as the window's outer
// width less 150 twips, the outer width counting 90 twips of borders; the
// lists reach down to 220 twips below the frame's top edge.
constexpr int kFrameShortOfClient = 150 - 90;
constexpr int kListsBelowFrameTop = 220;
// Fewer rows than this make a list of books or chapters hard to use.
constexpr int kFewestListRows = 4;

// A row of the list as it will be once filled (it is empty while the window
// is being built).
int RowHeight(const QWidget& list) {
  QListWidget probe;
  probe.setFont(list.font());
  probe.setStyle(list.style());
  probe.addItem(QStringLiteral("Genesis"));
  return probe.sizeHintForRow(0);
}

}  // namespace

QSize MinimumClientSize(const QWidget& frame, const QWidget& list) {
  int rightmost = 0;
  for (const QWidget* control : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    rightmost = std::max(rightmost, control->geometry().right() + 1);
  }
  const auto* framed = qobject_cast<const QFrame*>(&frame);
  const int border = framed ? framed->frameWidth() : 0;
  const int frameWidth = rightmost + border + 1;
  const int width = frame.x() + frameWidth + TwipsToPixels(kFrameShortOfClient);

  const auto* framedList = qobject_cast<const QFrame*>(&list);
  const int listBorder = framedList ? 2 * framedList->frameWidth() : 0;
  const int listHeight = kFewestListRows * RowHeight(list) + listBorder;
  // The lists are as tall as the frame's top less 220 twips; one pixel more
  // for the rounding from pixels to twips and back.
  const int frameTop = TwipsToPixels(PixelsToTwips(listHeight) + kListsBelowFrameTop) + 1;
  return {width, frameTop + frame.height()};
}

bool GeometryFits(const QRect& normal, const QSize& minimum) {
  if (!normal.isValid() || normal.width() < minimum.width() || normal.height() < minimum.height()) return false;
  const QScreen* screen = QGuiApplication::screenAt(normal.center());
  if (!screen) return false;
  const QSize room = screen->availableGeometry().size();
  return normal.width() <= room.width() && normal.height() <= room.height();
}

void RestoreWindowGeometry(QMainWindow& window, const UserSettings& settings) {
  const auto* frame = window.findChild<QWidget*>(QStringLiteral("Frame1"));
  const auto* list = window.findChild<QWidget*>(QStringLiteral("lstBooks"));
  if (frame && list && window.centralWidget()) window.centralWidget()->setMinimumSize(MinimumClientSize(*frame, *list));
  const std::optional<QRect> normal = settings.WindowNormalGeometry();
  if (!normal || !GeometryFits(*normal, window.minimumSizeHint().expandedTo(window.minimumSize()))) return;
  window.setGeometry(*normal);
  if (settings.WindowMaximised()) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void KeepWithinScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  const QSize room = screen->availableGeometry().size() - frame;
  window.setMaximumSize(room.expandedTo(window.minimumSize()));
}

void SaveWindowGeometry(const QMainWindow& window, UserSettings& settings) {
  settings.SetWindowGeometry(window.normalGeometry(), window.isMaximized());
}

}  // namespace vl
