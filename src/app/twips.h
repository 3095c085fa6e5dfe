#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>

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
inline QFont ControlFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(8);
  return font;
}

// Names a control (tests and accessibility tools find it by that name) and
// puts it where the layout says.
inline void PlaceControl(QWidget* control, const char* name, QRect rect) {
  control->setObjectName(QLatin1String(name));
  control->setGeometry(rect);
}

}  // namespace vl
