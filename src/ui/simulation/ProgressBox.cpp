#include "ProgressBox.h"

#include <QPainter>
#include <algorithm>

namespace quillaby {

namespace {

constexpr int boxHeight = 12;

} // namespace

ProgressBox::ProgressBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picProgress"));
    setAccessibleName(QStringLiteral("Simulation progress"));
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
    painter.fillRect(rect(), Qt::white);
    const int filled = width() * m_percent / 100;
    if (filled > 0)
        painter.fillRect(QRect(0, 0, filled, height()), QColor(0, 0, 255));
}

} // namespace quillaby
