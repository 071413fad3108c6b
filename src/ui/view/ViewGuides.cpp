#include "ViewGuides.h"

#include "InvertedDrawing.h"

#include <QPainter>

namespace quillaby {

void drawInvertedGuides(QImage &image, const ViewGuides &guides)
{
    if (guides.isEmpty())
        return;
    invertWhereDrawn(image, [&guides](QPainter &painter) {
        QPen dotted(Qt::black, 1, Qt::CustomDashLine);
        dotted.setDashPattern({1, 1});
        painter.setPen(dotted);
        painter.drawLines(guides.lines);
    });
}

} // namespace quillaby
