#include "PicturePreparation.h"

#include "ColourConversion.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace quillaby {

namespace {

// The source area with its edges in order, and the axes on which it was
// given backwards. It may reach beyond the picture, and it may be empty.
struct SourceArea
{
    QRect rect;
    bool backwardsX = false;
    bool backwardsY = false;
};

SourceArea sourceArea(const Picture &picture)
{
    if (!picture.hasCropArea())
        return {picture.image.rect()};
    const int left = std::min(picture.x1, picture.x2);
    const int top = std::min(picture.y1, picture.y2);
    const int width = std::abs(picture.x2 - picture.x1);
    const int height = std::abs(picture.y2 - picture.y1);
    return {QRect(left, top, width, height), picture.x2 < picture.x1, picture.y2 < picture.y1};
}

// Where an edge of the source, offset pixels into an area of extent pixels,
// falls in a box of boxExtent pixels: rounded to the nearest column or row.
int scaledEdge(int offset, int extent, int boxExtent)
{
    return static_cast<int>((2 * qint64{offset} * boxExtent + extent) / (2 * qint64{extent}));
}

// The columns (or rows) from..to of the box that the shown source part
// [shownFrom, shownTo) of the area [areaFrom, areaFrom + extent) covers.
std::pair<int, int> boxSpan(int shownFrom, int shownTo, int areaFrom, int extent, int boxExtent,
                            bool mirrored)
{
    const int from = scaledEdge(shownFrom - areaFrom, extent, boxExtent);
    const int to = scaledEdge(shownTo - areaFrom, extent, boxExtent);
    if (mirrored)
        return {boxExtent - to, boxExtent - from};
    return {from, to};
}

QImage sourcePiece(const QImage &image, const QRect &shown)
{
    const QImage piece = shown == image.rect() ? image : image.copy(shown);
    return piece.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// Makes every pixel of the key's colour (alpha aside) transparent black, in
// an image of 32-bit pixels.
void clearPixelsOf(QImage &image, QRgb key)
{
    const QRgb keyRgb = key & RGB_MASK;
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::replace_if(
            row, row + image.width(), [keyRgb](QRgb pixel) { return (pixel & RGB_MASK) == keyRgb; }, QRgb{0});
    }
}

// The shown part of the source with the transparent colour, as chosen on
// the picture before any inversion, made fully transparent.
QImage keyedPiece(const QImage &image, const QRect &shown, Colour transparentColour)
{
    QImage piece = (shown == image.rect() ? image : image.copy(shown)).convertToFormat(QImage::Format_ARGB32);
    clearPixelsOf(piece, colourToRgb(transparentColour));
    return piece;
}

// The source piece scaled to the target's size, inverted under the invert flag.
QImage scaledPiece(const Picture &picture, const QRect &shown, const QSize &size, bool keyBeforeScaling)
{
    if (keyBeforeScaling && picture.hasTransparentColor) {
        QImage piece = keyedPiece(picture.image, shown, picture.transparentcolor);
        if (picture.flags & PictureInvert)
            piece.invertPixels(QImage::InvertRgb);
        piece.convertTo(QImage::Format_ARGB32_Premultiplied);
        return piece.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const Qt::TransformationMode sampling =
        picture.hasTransparentColor ? Qt::FastTransformation : Qt::SmoothTransformation;
    QImage piece = sourcePiece(picture.image, shown).scaled(size, Qt::IgnoreAspectRatio, sampling);
    if (picture.flags & PictureInvert)
        piece.invertPixels(QImage::InvertRgb);
    return piece;
}

// Scales, mirrors and inverts the shown part of the source into its place in the box.
void drawSource(QImage &box, const Picture &picture, bool keyBeforeScaling)
{
    const SourceArea area = sourceArea(picture);
    const QRect shown = area.rect & picture.image.rect();
    if (shown.isEmpty())
        return;
    const bool mirrorX = area.backwardsX != ((picture.flags & PictureFlip) != 0);
    const bool mirrorY = area.backwardsY;
    const auto [left, right] =
        boxSpan(shown.left(), shown.right() + 1, area.rect.left(), area.rect.width(), box.width(), mirrorX);
    const auto [top, bottom] =
        boxSpan(shown.top(), shown.bottom() + 1, area.rect.top(), area.rect.height(), box.height(), mirrorY);
    const QRect target(left, top, right - left, bottom - top);
    if (target.isEmpty())
        return;

    QImage piece = scaledPiece(picture, shown, target.size(), keyBeforeScaling);
    if (mirrorX || mirrorY)
        piece = piece.mirrored(mirrorX, mirrorY);
    QPainter painter(&box);
    // A piece keyed before scaling replaces the box's pixels, its
    // transparency included; any other is laid over the box.
    if (keyBeforeScaling && picture.hasTransparentColor)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target, piece);
}

// The colour left out: the transparent colour as the picture is drawn, so
// inverted along with the picture.
QRgb keyColour(const Picture &picture)
{
    const auto chosen = static_cast<quint32>(picture.transparentcolor);
    const quint32 drawn = (picture.flags & PictureInvert) ? 0xFFFFFFu - chosen : chosen;
    return colourToRgb(static_cast<Colour>(drawn));
}

QImage withKeyLeftOut(QImage box, QRgb key)
{
    box.convertTo(QImage::Format_ARGB32_Premultiplied);
    clearPixelsOf(box, key);
    return box;
}

} // namespace

QImage preparePicture(const Picture &picture, const PictureBox &box)
{
    if (box.size.isEmpty() || picture.image.isNull())
        return {};
    const bool keyedBefore = box.keyBeforeScaling && picture.hasTransparentColor;
    QImage image(box.size,
                 box.transparent || keyedBefore ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(box.transparent ? QRgb{0} : colourToRgb(box.background));
    drawSource(image, picture, box.keyBeforeScaling);
    if (picture.hasTransparentColor && !keyedBefore)
        return withKeyLeftOut(std::move(image), keyColour(picture));
    return image;
}

} // namespace quillaby
