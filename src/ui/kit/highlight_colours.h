#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace vl {

// The reader's five highlight colours, the same wherever a verse is shown:
// see-through, so that a search's marks under them still show.
QColor HighlightColour(int colour, bool darkBackground);
// Its name for menus, "Yellow" for 1.
QString HighlightName(int colour);
// Whether the widget draws light text on a dark background.
bool HasDarkBackground(const QWidget& widget);

}  // namespace vl
