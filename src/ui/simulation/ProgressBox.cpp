/*
 * Paints a sunken panel white with a blue box from the left over the set percentage of its
 * contents width; fill clamps the percentage and repaints only when it changes.
 */
#include "ProgressBox.h"

#include <QPainter>
#include <algorithm>

namespace quillaby {

namespace {

constexpr int boxHeight = 14;

} // namespace

ProgressBox::ProgressBox(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setObjectName(QStringLiteral("picProgress"));
    setAccessibleName(QStringLiteral("Simulation progress"));
    // paintEvent fills all of the contents rect, so nothing behind needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProgressBox::fill(int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (percent == m_percent)
        return;
    m_percent = percent;
    update();
}

QSize ProgressBox::sizeHint() const
{
    return {boxHeight * 8, boxHeight};
}

void ProgressBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.fillRect(inside, Qt::white);
    // 37 % of 200 px is 74 px; integer division truncates, so 0 % leaves no blue.
    const int filled = inside.width() * m_percent / 100;
    if (filled > 0)
        painter.fillRect(QRect(inside.topLeft(), QSize(filled, inside.height())), QColor(0, 0, 255));
    drawFrame(&painter);
}

} // namespace quillaby
