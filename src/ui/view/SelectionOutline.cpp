#include "SelectionOutline.h"

#include <QPainter>

namespace quillaby {

namespace {

// Dashes of 4 pixels with gaps as long, white over a solid black line.
void strokeTwice(QPainter &painter, const std::function<void()> &draw)
{
    QPen solid(Qt::black, 1);
    solid.setCapStyle(Qt::FlatCap);
    painter.setPen(solid);
    draw();
    QPen dashed(Qt::white, 1, Qt::CustomDashLine);
    dashed.setDashPattern({4, 4});
    dashed.setCapStyle(Qt::FlatCap);
    painter.setPen(dashed);
    draw();
}

} // namespace

SelectionOutline::SelectionOutline(Areas areas) : m_areas(std::move(areas)) {}

void SelectionOutline::paint(QPainter &painter, int top) const
{
    const std::vector<QRect> areas = m_areas();
    if (areas.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.translate(0, -top);
    const QRect shown = painter.window().translated(0, top);
    for (const QRect &area : areas) {
        // Around the area, on the pixels next to it; a line across for an area without height.
        const QRectF frame = QRectF(area).adjusted(-0.5, -0.5, 0.5, 0.5);
        if (!frame.toAlignedRect().intersects(shown.adjusted(-1, -1, 1, 1)))
            continue;
        if (area.height() <= 0)
            strokeTwice(painter, [&] {
                painter.drawLine(QPointF(frame.left(), area.top() + 0.5),
                                 QPointF(frame.right(), area.top() + 0.5));
            });
        else
            strokeTwice(painter, [&] { painter.drawRect(frame); });
    }
}

} // namespace quillaby
