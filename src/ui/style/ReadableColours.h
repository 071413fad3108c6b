#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace quillaby {

// Text that stays readable on a background the program chooses itself,
// whatever the colour scheme of the desktop: near-black on light colours,
// white on dark ones.
QColor readableTextColour(const QColor &background);
// True for a background on which white text reads better than black.
bool isDarkColour(const QColor &background);

// Gives a widget a background colour of the program's own together with a
// readable text colour on it (its children inherit both), active and
// disabled. With fill the widget paints the background itself.
void setOwnBackground(QWidget *widget, QPalette::ColorRole backgroundRole, const QColor &background,
                      bool fill);

// Gives a widget (and its children) the text colour that reads on the colour
// its style draws it with (the role of the desktop's palette), where the
// window around it has a background of its own.
void setReadableText(QWidget *widget, QPalette::ColorRole drawnOn);

} // namespace quillaby
