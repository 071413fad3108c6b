#pragma once

#include <QRect>

class QPainter;
class QWidget;

namespace quillaby {

// The mark of the keyboard focus that the program's own controls draw (the
// views, the entity lists, the colour labels, the editor's tabs): a frame two
// pixels wide in the highlight colour of the widget's palette, inside rect,
// clearly visible where the style's own mark is faint or missing.
void drawFocusMark(QPainter &painter, const QWidget &widget, const QRect &rect);

// The widget that draws the mark (the widget itself, or the part it paints
// in, such as a list's viewport) is painted again when the widget gains or
// loses the keyboard focus, so that the mark comes and goes with it.
void repaintOnFocusChange(QWidget *widget, QWidget *painted = nullptr);

} // namespace quillaby
