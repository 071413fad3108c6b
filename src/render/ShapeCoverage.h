#pragma once

#include "ShapeStyle.h"

#include <QList>
#include <QPainterPath>
#include <QRect>
#include <QTransform>

namespace quillaby {

// The pixels a shape covers, as rectangles: those of its outline, and
// those of its interior that the fill paints (the whole interior when solid,
// the hatch lines only when hatched). No pixel is in both, and none in two
// rectangles, so that a raster mode such as invert or xor meets each pixel once.
struct ShapeCoverage
{
    QList<QRect> outline;
    QList<QRect> interior;
};

// outline and area are paths in pixel-edge coordinates (ShapeGeometry.h);
// the interior is the area without the outline. Only pixels inside clip count.
// patternFromPixels maps a pixel's position to where the hatch pattern is
// looked up (hatchCovers): the pixel itself unless the image is drawn at a
// larger scale than the pattern's.
ShapeCoverage shapeCoverage(const QPainterPath &outline, const QPainterPath &area, FillKind fill,
                            const QRect &clip, const QTransform &patternFromPixels = {});

} // namespace quillaby
