#pragma once

#include "ViewGuides.h"
#include "ui/editor/PlacedPosition.h"

#include <QPoint>
#include <QPointF>
#include <QSize>

namespace quillaby {

// What a click or a drag in the view writes into the editor's position boxes,
// and the guides that show it, for the editor tabs that place by mouse: 0 text
// modes (H, H2), 1 text fields (V), 2 pictures (V, H, H2), 3 shapes (V, H,
// width, height). Points are whole view pixels; scroll is the view's scroll
// position, the model row at the view's top.

// The whole view pixel nearest to a pointer position.
QPoint viewPoint(QPointF position);
// A pointer position held inside a view of that size.
QPointF heldInView(QPointF position, QSize viewSize);

// The model row and column under a pointer position.
struct ModelPoint
{
    int row = 0;
    int column = 0;
};
ModelPoint modelPointAt(QPointF position, int scroll);

// The values a press at the pointer position gives.
PlacedPosition placedAtPress(int tab, QPointF position, int scroll);
// The values a drag from start to current gives.
PlacedPosition placedByDrag(int tab, QPoint start, QPoint current, int scroll);
// The guides of a drag from start to current over a view of that many rows.
ViewGuides dragGuides(int tab, QPoint start, QPoint current, int viewHeight);

} // namespace quillaby
