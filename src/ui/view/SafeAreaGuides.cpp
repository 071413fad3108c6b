#include "SafeAreaGuides.h"

#include <QPainter>

namespace quillaby {

void paintSafeAreas(QPainter &painter, const SafeAreas &areas, GuideChoice choice, QSizeF pictureSize,
                    const QRectF &shown)
{
    const double sx = shown.width() / pictureSize.width();
    const double sy = shown.height() / pictureSize.height();
    const auto outline = [&](const QRect &area, const QColor &colour) {
        QPen pen(colour, 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        const QRectF onScreen(shown.left() + area.left() * sx, shown.top() + area.top() * sy,
                              area.width() * sx, area.height() * sy);
        // A one-pixel pen on the half pixel covers the area's outermost pixels at 1:1.
        painter.drawRect(onScreen.adjusted(0.5, 0.5, -0.5, -0.5));
    };
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (choice.actionSafe)
        outline(areas.actionSafe, QColor(255, 215, 0));
    if (choice.titleSafe)
        outline(areas.titleSafe, QColor(0, 220, 255));
    if (choice.centreCut && areas.centreCut)
        outline(*areas.centreCut, QColor(255, 80, 200));
    painter.restore();
}

SafeAreaGuides::SafeAreaGuides(Areas areas) : m_areas(std::move(areas)) {}

void SafeAreaGuides::paint(QPainter &painter, int) const
{
    // The guides stay where they are on the view as it scrolls: its top row is their 0.
    if (const std::optional<SafeAreas> areas = m_areas())
        paintSafeAreas(painter, *areas, GuideChoice{}, QSizeF(1, 1), QRectF(0, 0, 1, 1));
}

} // namespace quillaby
