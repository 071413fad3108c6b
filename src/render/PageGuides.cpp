#include "PageGuides.h"

#include "ColourConversion.h"
#include "model/Rounding.h"

#include <algorithm>
#include <cmath>

namespace quillaby {

namespace {

constexpr int dotLength = 3;

void drawDottedRow(QImage &image, int row, QRgb rgb, double dotPixels)
{
    auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(row));
    for (int column = 0; column < image.width(); ++column) {
        if (static_cast<long long>(std::floor(column / dotPixels)) % 2 == 0)
            pixels[column] = rgb;
    }
}

} // namespace

void drawPageGuides(QImage &modelImage, int modelHeight, int viewHeight, double stretch, Colour colour)
{
    drawScaledPageGuides(modelImage, 0, modelHeight, viewHeight, 1, stretch, colour);
}

void drawScaledPageGuides(QImage &tile, int firstRow, int modelHeight, int viewHeight, double kx, double ky,
                          Colour colour)
{
    if (viewHeight <= 0)
        return;
    const QRgb rgb = colourToRgb(colour);
    const int thickness = std::max(1, static_cast<int>(std::lround(ky)));
    for (long long k = 1; k * viewHeight <= static_cast<long long>(modelHeight) + viewHeight; ++k) {
        const double first = roundHalfToEven(static_cast<double>(k * viewHeight) * ky) - firstRow;
        for (int line = 0; line < thickness; ++line) {
            const double row = first + line;
            if (row >= 0 && row < tile.height())
                drawDottedRow(tile, static_cast<int>(row), rgb, dotLength * kx);
        }
    }
}

} // namespace quillaby
