#pragma once

#include "LinePatterns.h"
#include "model/Records.h"

#include <QPen>
#include <optional>

namespace quillaby {

// How a shape's outline is drawn, from its border style and width.
struct BorderStyle
{
    // "5 - Transparent" draws no outline.
    bool visible = true;
    // Width 0 draws the thinnest line, 1 pixel.
    int width = 1;
    // Styles 1 to 4, at width 1 only; wider lines are solid.
    std::optional<LinePattern> pattern;
    // "6 - Inside Solid" on a rectangle or oval with a line wider than 1: the
    // outline lies inside the shape's box instead of on its edge.
    bool insideFrame = false;
};

// Border styles outside 0 to 6 draw solid.
BorderStyle borderStyle(const Shape &shape);

// The pen of the outline: round joins (square ones for an inside frame, which
// keeps the box's corners); at width 1 flat ends, so that a line leaves out
// its last pixel, and round ends when wider.
QPen borderPen(const BorderStyle &border, const QColor &colour);

// How the interior of rectangles, ovals and rhombs is filled.
enum class FillKind
{
    Solid,
    None,
    Horizontal,
    Vertical,
    UpwardDiagonal,
    DownwardDiagonal,
    Cross,
    DiagonalCross
};

// Fill styles outside 0 to 7 fill solid.
FillKind fillKind(const Shape &shape);

// Whether the hatch lines of the fill pass through pixel (x, y) of the image:
// 8-pixel patterns of 1-pixel lines anchored at the image's top-left corner.
// Always true for a solid fill, never for none.
//
// A composition drawn at a larger scale asks with the position, in pixels of
// the unscaled image, that its own pixel stands for (fractions included):
// the lines are then bands one unscaled pixel wide, so the pattern keeps the
// spacing and weight it has on the unscaled image, diagonals smooth.
bool hatchCovers(FillKind fill, double x, double y);

} // namespace quillaby
