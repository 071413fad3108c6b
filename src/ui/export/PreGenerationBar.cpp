/*
 * Paints the pre-generation bar as a plain widget, drawn entirely from its two members. start()
 * turns the background black, and setPercent() moves the blue fill and tells assistive technology
 * of the new value.
 */
#include "PreGenerationBar.h"

#include "ProgressValueLabel.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

namespace quillaby {

namespace {

constexpr int barHeight = 14;
constexpr int barWidth = 320;

} // namespace

PreGenerationBar::PreGenerationBar(QWidget *parent) : QWidget(parent)
{
    installProgressAccessibility();
    // paintEvent fills the whole rectangle every time, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PreGenerationBar::start()
{
    m_started = true;
    m_percent = 0;
    update();
}

void PreGenerationBar::setPercent(int percent)
{
    // Values out of range are clamped. A percent equal to the current one returns early, so
    // repeats cause no repaint and no accessibility event.
    percent = std::clamp(percent, 0, 100);
    if (percent == m_percent)
        return;
    m_percent = percent;
    update();
    QAccessibleValueChangeEvent changed(this, m_percent);
    QAccessible::updateAccessibility(&changed);
}

QSize PreGenerationBar::sizeHint() const
{
    return {barWidth, barHeight};
}

void PreGenerationBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_started ? Qt::black : Qt::white);
    // Integer division rounds the fill down: at width 320 and 33 percent, 320 * 33 / 100 gives 105
    // pixels.
    const int filled = width() * m_percent / 100;
    if (filled > 0)
        painter.fillRect(QRect(0, 0, filled, height()), Qt::blue);
}

} // namespace quillaby
