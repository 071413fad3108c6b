#include "ViewGuides.h"

#include <QPainter>

namespace quillaby {

void drawInvertedGuides(QImage &image, const ViewGuides &guides)
{
    if (guides.isEmpty())
        return;
    // The dots are drawn into a mask first: inverting each line on its own
    // would put crossing or coinciding lines back to the background.
    QImage mask(image.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        QPen dotted(Qt::black, 1, Qt::CustomDashLine);
        dotted.setDashPattern({1, 1});
        painter.setPen(dotted);
        painter.drawLines(guides.lines);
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
