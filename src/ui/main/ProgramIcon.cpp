#include "ProgramIcon.h"

#include <QPainter>
#include <QRectF>
#include <array>
#include <vector>

namespace quillaby {

namespace {

// The picture is drawn on a square of this many units.
constexpr int pictureUnits = 64;

struct PictureShape
{
    QRectF rect;
    qreal cornerRadius;
    QColor colour;
};

std::vector<PictureShape> pictureShapes()
{
    std::vector<PictureShape> shapes{{QRectF(2, 2, 60, 60), 10, QColor(32, 40, 72)}};
    // Credit rows, wider toward the middle, fading as they roll off the top.
    constexpr std::array<std::array<int, 3>, 6> rows{
        {{14, 18, 70}, {22, 10, 110}, {30, 14, 160}, {38, 8, 200}, {46, 16, 235}, {54, 12, 255}}};
    for (const auto &[y, inset, alpha] : rows)
        shapes.push_back(
            {QRectF(inset, y - 2, pictureUnits - 2 * inset, 4), 2, QColor(255, 224, 192, alpha)});
    return shapes;
}

QByteArray svgNumber(qreal value)
{
    return QByteArray::number(value, 'g', 4);
}

} // namespace

QImage programImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / qreal(pictureUnits), size / qreal(pictureUnits));
    painter.setPen(Qt::NoPen);
    for (const PictureShape &shape : pictureShapes()) {
        painter.setBrush(shape.colour);
        painter.drawRoundedRect(shape.rect, shape.cornerRadius, shape.cornerRadius);
    }
    return image;
}

QPixmap programPicture(int size)
{
    return QPixmap::fromImage(programImage(size));
}

QByteArray programPictureSvg()
{
    const QByteArray units = QByteArray::number(pictureUnits);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                     units + "\" height=\"" + units + "\" viewBox=\"0 0 " + units + ' ' + units + "\">\n";
    for (const PictureShape &shape : pictureShapes()) {
        svg += "  <rect x=\"" + svgNumber(shape.rect.x()) + "\" y=\"" + svgNumber(shape.rect.y()) +
               "\" width=\"" + svgNumber(shape.rect.width()) + "\" height=\"" +
               svgNumber(shape.rect.height()) + "\" rx=\"" + svgNumber(shape.cornerRadius) + "\" fill=\"" +
               shape.colour.name(QColor::HexRgb).toLatin1() + '"';
        if (shape.colour.alpha() != 255)
            svg += " fill-opacity=\"" + svgNumber(shape.colour.alphaF()) + '"';
        svg += "/>\n";
    }
    return svg + "</svg>\n";
}

} // namespace quillaby
