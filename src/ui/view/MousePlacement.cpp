/*
 * Turns pointer positions in a view into the values the editor's position boxes show, and into the
 * guide lines drawn during a drag. Press values come from the fractional pointer position, rounded
 * half up. Drag values come from whole view points that the caller has already rounded with
 * viewPoint. View rows become model rows by adding the scroll position. Each function switches on
 * the tab number, and the fields a tab does not place keep PlacedPosition's defaults.
 */
#include "MousePlacement.h"

#include "render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace quillaby {

namespace {

// Rounds halves upwards, also below zero: 2.5 gives 3 and -2.5 gives -2.
int nearestWhole(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

// The margins that leave the columns from `left` to `right` (both included) between them.
void placeBetweenMargins(PlacedPosition &placed, int left, int right)
{
    placed.h = left;
    // H2 is counted from the model's right edge: it is the margin to the right of column `right`.
    placed.h2 = modelWidth - 1 - right;
}

} // namespace

QPoint viewPoint(QPointF position)
{
    return {nearestWhole(position.x()), nearestWhole(position.y())};
}

QPointF heldInView(QPointF position, QSize viewSize)
{
    return {std::clamp(position.x(), 0.0, double(std::max(viewSize.width() - 1, 0))),
            std::clamp(position.y(), 0.0, double(std::max(viewSize.height() - 1, 0)))};
}

ModelPoint modelPointAt(QPointF position, int scroll)
{
    // Row comes from y plus scroll, column from x: y 10.6 at scroll 100 is row 111.
    return {nearestWhole(position.y() + scroll), nearestWhole(position.x())};
}

PlacedPosition placedAtPress(int tab, QPointF position, int scroll)
{
    const double x = position.x();
    const int h = nearestWhole(x);
    // H2 is the margin between the pointer and the model's right edge.
    const int h2 = static_cast<int>(std::floor(modelWidth - x - 0.5));
    const int v = modelPointAt(position, scroll).row;
    PlacedPosition placed;
    switch (tab) {
    case 0:
        placed.h = h;
        placed.h2 = h2;
        break;
    case 1:
        placed.v = v;
        break;
    case 2:
        placed.h = h;
        placed.h2 = h2;
        placed.v = v;
        break;
    case 3:
        placed.h = h;
        placed.v = v;
        // A press starts a shape of no size at the pointer; the drag then gives its extent.
        placed.width = 0;
        placed.height = 0;
        break;
    default:
        break;
    }
    return placed;
}

PlacedPosition placedByDrag(int tab, QPoint start, QPoint current, int scroll)
{
    // Min and max let the drag run in any direction.
    const int left = std::min(start.x(), current.x());
    const int right = std::max(start.x(), current.x());
    const int top = std::min(start.y(), current.y());
    const int bottom = std::max(start.y(), current.y());
    PlacedPosition placed;
    switch (tab) {
    case 0:
    case 2:
        // A picture keeps the V of the press.
        placeBetweenMargins(placed, left, right);
        break;
    case 1:
        // A text field follows the current point, not the drag's start.
        placed.v = current.y() + scroll;
        break;
    case 3:
        // Example: a drag from (30,40) to (10,70) at scroll 100 gives H 10, width 20, V 140 and
        // height 30.
        placed.h = left;
        placed.width = right - left;
        placed.v = top + scroll;
        placed.height = bottom - top;
        break;
    default:
        break;
    }
    return placed;
}

ViewGuides dragGuides(int tab, QPoint start, QPoint current, int viewHeight)
{
    ViewGuides guides;
    // Guides are in view coordinates. Tab 0 draws full-height verticals at both x's. Tab 2 draws
    // the same verticals starting at the press row, joined along it. Tab 3 draws the dragged
    // rectangle.
    switch (tab) {
    case 0:
        guides.lines = {QLine(start.x(), 0, start.x(), viewHeight),
                        QLine(current.x(), 0, current.x(), viewHeight)};
        break;
    case 1:
        // The text field's line crosses the whole model width at the current row.
        guides.lines = {QLine(0, current.y(), modelWidth, current.y())};
        break;
    case 2:
        guides.lines = {QLine(start.x(), start.y(), start.x(), viewHeight),
                        QLine(current.x(), start.y(), current.x(), viewHeight),
                        QLine(start.x(), start.y(), current.x(), start.y())};
        break;
    case 3:
        guides.lines = {QLine(start.x(), start.y(), current.x(), start.y()),
                        QLine(current.x(), start.y(), current.x(), current.y()),
                        QLine(current.x(), current.y(), start.x(), current.y()),
                        QLine(start.x(), current.y(), start.x(), start.y())};
        break;
    default:
        break;
    }
    return guides;
}

} // namespace quillaby
