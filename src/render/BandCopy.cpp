#include "BandCopy.h"

#include "ColourConversion.h"

#include <algorithm>
#include <cstring>

namespace quillaby {

namespace {

constexpr QRgb colourMask = 0x00FFFFFF;

// The images as 32-bit pixels; a copy only when a caller passed another format.
QImage asRgb32(const QImage &image)
{
    if (image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

// The model image as the plain copy takes it: RGB32, or the premultiplied
// ARGB of a composition with a transparent background.
QImage asBandSource(const QImage &image)
{
    if (image.format() == QImage::Format_ARGB32_Premultiplied)
        return image;
    return asRgb32(image);
}

void makeFormat(QImage &target, QImage::Format format)
{
    if (target.format() != format)
        target = target.convertToFormat(format);
}

void makeRgb32(QImage &target)
{
    makeFormat(target, QImage::Format_RGB32);
}

bool hasRow(const QImage &image, int row)
{
    return row >= 0 && row < image.height();
}

std::size_t rowBytes(int width)
{
    return static_cast<std::size_t>(std::max(0, width)) * sizeof(QRgb);
}

} // namespace

void copyBand(const QImage &modelImage, int top, QImage &target)
{
    const QImage source = asBandSource(modelImage);
    makeFormat(target, source.format());
    const std::size_t bytes = rowBytes(std::min(source.width(), target.width()));
    for (int row = 0; row < target.height(); ++row) {
        if (hasRow(source, top + row))
            std::memcpy(target.scanLine(row), source.constScanLine(top + row), bytes);
    }
}

QImage stretchedBackground(const QImage &picture, int width, int height)
{
    if (picture.isNull() || width <= 0 || height <= 0)
        return QImage();
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

void copyBandKeyed(const QImage &modelImage, int top, Colour key, const QImage &background, QImage &target)
{
    const QImage source = asRgb32(modelImage);
    const QImage backdrop = asRgb32(background);
    makeRgb32(target);
    const QRgb keyRgb = colourToRgb(key) & colourMask;
    const int modelColumns = std::min(source.width(), target.width());
    const std::size_t backdropBytes = rowBytes(std::min(backdrop.width(), target.width()));
    for (int row = 0; row < target.height(); ++row) {
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(row));
        if (hasRow(backdrop, row))
            std::memcpy(out, backdrop.constScanLine(row), backdropBytes);
        if (!hasRow(source, top + row))
            continue;
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(top + row));
        for (int column = 0; column < modelColumns; ++column) {
            if ((in[column] & colourMask) != keyRgb)
                out[column] = in[column];
        }
    }
}

} // namespace quillaby
