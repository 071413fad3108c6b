#include "ShapeDrawing.h"

#include "ColourConversion.h"
#include "RasterModes.h"
#include "ShapeCoverage.h"
#include "ShapeGeometry.h"

namespace quillaby {

namespace {

// Raster operations work pixel by pixel on the exact runs, never blended.
void paintRuns(QPainter &painter, const QList<QRect> &runs, Colour colour)
{
    if (runs.isEmpty())
        return;
    painter.setBrush(colourToQColor(colour));
    painter.drawRects(runs.constData(), static_cast<int>(runs.size()));
}

// On a transparent composition a raster mode other than copy has nothing
// beneath to combine with where the model is bare: the pixels the shape
// covers are first made what they would be over the background colour, so
// that the shape lands on them opaque, as on an opaque composition.
void underlayBackground(QPainter &painter, const ShapeCoverage &coverage, Colour background)
{
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    paintRuns(painter, coverage.interior, background);
    paintRuns(painter, coverage.outline, background);
}

// The figure is made in the painter's device pixels: a painter that scales
// (an output composed at its own resolution) gets outlines and fills as sharp
// as its pixels allow, border widths and hatches scaled with the figure.
void drawOnImage(const Shape &shape, const DrawingContext &context)
{
    const std::optional<QPainter::CompositionMode> mode = rasterComposition(shape.drawmode);
    if (!mode)
        return;
    QPainter &painter = context.painter;
    const DeviceMapping toDevice(painter.worldTransform());
    const ShapeBox box = shapeBox(shape, context.stretch);
    const BorderStyle border = borderStyle(shape);
    const QPainterPath outline =
        toDevice.scale.map(outlineArea(outlineCentre(shape, box, border, false), border));
    QRect clip(-toDevice.shift, QSize(painter.device()->width(), painter.device()->height()));
    if (border.insideFrame)
        clip &=
            toDevice.rect(QRect(box.left, box.top, box.width(), box.height())).translated(-toDevice.shift);
    const ShapeCoverage coverage = shapeCoverage(outline, toDevice.scale.map(shapeArea(shape, box)),
                                                 fillKind(shape), clip, toDevice.scale.inverted());

    painter.save();
    painter.resetTransform();
    painter.translate(toDevice.shift);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    if (context.transparent && *mode != QPainter::CompositionMode_Source)
        underlayBackground(painter, coverage, context.background);
    painter.setCompositionMode(*mode);
    paintRuns(painter, coverage.interior, shape.fillcolor);
    paintRuns(painter, coverage.outline, shape.bordercolor);
    painter.restore();
}

// Black outlines in copy mode, without fill or rounded corners.
void drawOnPage(const Shape &shape, const DrawingContext &context)
{
    const BorderStyle border = borderStyle(shape);
    if (!border.visible)
        return;
    QPainter &painter = context.painter;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(borderPen(border, Qt::black));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outlineCentre(shape, shapeBox(shape, context.stretch), border, true));
    painter.restore();
}

} // namespace

void drawShape(const Shape &shape, const DrawingContext &context)
{
    if (context.printer)
        drawOnPage(shape, context);
    else
        drawOnImage(shape, context);
}

} // namespace quillaby
