/*
 * Maps a highlight number from 1 to 5 to a menu name and a translucent colour, with one shade for
 * light backgrounds and one for dark.
 */
#include "ui/kit/highlight_colours.h"

#include <QWidget>
#include <array>

namespace vl {
namespace {

struct Colour {
  const char* name;
  QColor light;
  QColor dark;
};

const std::array<Colour, 5> kColours{{
    {"Yellow", QColor(255, 236, 60, 120), QColor(150, 130, 0, 140)},
    {"Green", QColor(120, 220, 100, 110), QColor(40, 130, 40, 140)},
    {"Blue", QColor(110, 170, 255, 110), QColor(40, 80, 170, 150)},
    {"Pink", QColor(255, 130, 190, 110), QColor(150, 50, 100, 150)},
    {"Orange", QColor(255, 160, 60, 120), QColor(160, 90, 20, 150)},
}};

// Colour 1 is index 0; any number outside 1 to 5 makes at() throw std::out_of_range.
const Colour& Of(int colour) { return kColours.at(static_cast<std::size_t>(colour - 1)); }

}  // namespace

QColor HighlightColour(int colour, bool darkBackground) { return darkBackground ? Of(colour).dark : Of(colour).light; }

QString HighlightName(int colour) { return QString::fromLatin1(Of(colour).name); }

bool HasDarkBackground(const QWidget& widget) {
  const QPalette& colours = widget.palette();
  // Dark when the base is less light than the text, as with white text on black.
  return colours.color(QPalette::Base).lightness() < colours.color(QPalette::Text).lightness();
}

}  // namespace vl
