#pragma once

#include <QImage>
#include <QRect>

namespace quillaby::testing {

// How sharp light strokes on a dark ground are: the mean number of partly
// lit pixels between a dark pixel (at most 10 % of full light) and a lit one
// (at least 90 %), along rows and along columns, over every such step in the
// area. 0 is a perfect step; text scaled up pixel by pixel to twice its size
// has twice the width of text drawn at that size.
inline double meanEdgeWidth(const QImage &image, const QRect &area)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const QRect inside = area.intersected(grey.rect());
    constexpr int dark = 25;
    constexpr int lit = 230;
    long long partial = 0;
    long long edges = 0;
    // One scan line: the runs of partial pixels that lie between a dark and a lit pixel.
    const auto scan = [&](auto levelAt, int length) {
        int lastFull = -1;
        bool lastWasLit = false;
        for (int i = 0; i < length; ++i) {
            const int level = levelAt(i);
            if (level > dark && level < lit)
                continue;
            const bool isLit = level >= lit;
            if (lastFull >= 0 && isLit != lastWasLit) {
                partial += i - lastFull - 1;
                ++edges;
            }
            lastFull = i;
            lastWasLit = isLit;
        }
    };
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const uchar *row = grey.constScanLine(y);
        scan([&](int i) { return row[inside.left() + i]; }, inside.width());
    }
    for (int x = inside.left(); x <= inside.right(); ++x)
        scan([&](int i) { return grey.constScanLine(inside.top() + i)[x]; }, inside.height());
    return edges == 0 ? 0.0 : static_cast<double>(partial) / static_cast<double>(edges);
}

} // namespace quillaby::testing
