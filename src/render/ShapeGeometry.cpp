#include "ShapeGeometry.h"

#include "model/Rounding.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>

namespace quillaby {

namespace {

constexpr double pixelCentre = 0.5;

int rounded(double value)
{
    return static_cast<int>(roundHalfToEven(value));
}

bool hasArea(const Shape &shape, const ShapeBox &box)
{
    return (shape.type != ShapeType::Rectangle && shape.type != ShapeType::Oval) ||
           (box.width() > 0 && box.height() > 0);
}

// The box shrunk by inset on every side, never turned inside out.
QRectF insetBox(const ShapeBox &box, double inset)
{
    const double across = std::max(box.width() - 2 * inset, 0.0);
    const double down = std::max(box.height() - 2 * inset, 0.0);
    return {box.left + (box.width() - across) / 2, box.top + (box.height() - down) / 2, across, down};
}

QPainterPath rectanglePath(const QRectF &rect, double cornerRadius)
{
    QPainterPath path;
    if (cornerRadius > 0)
        path.addRoundedRect(rect, cornerRadius, cornerRadius);
    else
        path.addRect(rect);
    return path;
}

QPainterPath ellipsePath(const QRectF &rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

// Through the pixel centres of (H, m), (q, bottom), (H + width, m), (q, top).
QPainterPath rhombPath(const ShapeBox &box)
{
    const double middleRow = box.middleRow + pixelCentre;
    const double middleColumn = box.middleColumn + pixelCentre;
    QPainterPath path;
    path.addPolygon(QPolygonF({{box.left + pixelCentre, middleRow},
                               {middleColumn, box.bottom + pixelCentre},
                               {box.right + pixelCentre, middleRow},
                               {middleColumn, box.top + pixelCentre}}));
    path.closeSubpath();
    return path;
}

QPainterPath linePath(const ShapeBox &box)
{
    QPainterPath path;
    path.moveTo(box.left + pixelCentre, box.top + pixelCentre);
    path.lineTo(box.right + pixelCentre, box.bottom + pixelCentre);
    return path;
}

double cornerRadius(const Shape &shape)
{
    return std::max<int>(shape.borderrounding, 0) / 2.0;
}

} // namespace

ShapeBox shapeBox(const Shape &shape, double stretch)
{
    ShapeBox box;
    box.left = shape.h;
    box.right = shape.h + shape.width;
    box.top = rounded(shape.v * stretch);
    box.bottom = rounded((shape.v + shape.height) * stretch);
    box.middleColumn = rounded(shape.h + shape.width / 2.0);
    box.middleRow = rounded((shape.v + shape.height / 2.0) * stretch);
    return box;
}

QPainterPath shapeArea(const Shape &shape, const ShapeBox &box)
{
    if (!hasArea(shape, box))
        return {};
    const QRectF whole(box.left, box.top, box.width(), box.height());
    switch (shape.type) {
    case ShapeType::Rectangle:
        return rectanglePath(whole, cornerRadius(shape));
    case ShapeType::Oval:
        return ellipsePath(whole);
    case ShapeType::Rhomb:
        return rhombPath(box);
    default:
        return {};
    }
}

QPainterPath outlineCentre(const Shape &shape, const ShapeBox &box, const BorderStyle &border, bool plain)
{
    if (!hasArea(shape, box))
        return {};
    const double inset = border.insideFrame ? border.width / 2.0 : pixelCentre;
    switch (shape.type) {
    case ShapeType::Rectangle:
        return rectanglePath(insetBox(box, inset), plain ? 0 : cornerRadius(shape) - inset);
    case ShapeType::Oval:
        return ellipsePath(insetBox(box, inset));
    case ShapeType::Rhomb:
        return rhombPath(box);
    case ShapeType::Line:
        return linePath(box);
    default:
        return {};
    }
}

QPainterPath outlineArea(const QPainterPath &centre, const BorderStyle &border)
{
    if (centre.isEmpty() || !border.visible)
        return {};
    const QPainterPathStroker stroker(borderPen(border, Qt::black));
    return stroker.createStroke(centre);
}

} // namespace quillaby
