#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>
#include <initializer_list>

// What every window does with its controls: sizes in twips, fonts, names,
// tab order, showing.
// Sizes are given in twips: 15 to the pixel at 96 dpi. Qt scales logical
// pixels on high-density screens, so converting to logical pixels suffices.
namespace vl {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / kTwipsPerPixel; }
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// The compact dialog font of the windows' own controls, so that captions
// fit the sizes the layout gives them.
inline QFont MakeFont(const QString& family, double points, bool bold = false) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

inline QFont ControlFont() { return MakeFont(QStringLiteral("Arial"), 8); }

// Names a control (tests and accessibility tools find it by that name) and
// puts it where the layout says.
inline void PlaceControl(QWidget* control, const char* name, QRect rect) {
  control->setObjectName(QLatin1String(name));
  control->setGeometry(rect);
}

// The tab order, in the order given.
inline void SetTabChain(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

// Shows a window without blocking, in front and active.
inline void ShowModeless(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace vl
