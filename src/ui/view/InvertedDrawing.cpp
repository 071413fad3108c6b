#include "InvertedDrawing.h"

#include <QPainter>

namespace quillaby {

void invertWhereDrawn(QImage &image, const std::function<void(QPainter &)> &draw)
{
    // Inverting stroke by stroke would put crossing or coinciding strokes back to the picture.
    QImage mask(image.size(), QImage::Format_Alpha8);
    // The marks are drawn in the image's logical pixels, at its own resolution.
    mask.setDevicePixelRatio(image.devicePixelRatio());
    mask.fill(0);
    {
        QPainter painter(&mask);
        draw(painter);
    }
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const uchar *marks = mask.constScanLine(y);
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (marks[x] != 0)
                pixels[x] ^= 0x00ffffffu;
        }
    }
}

} // namespace quillaby
