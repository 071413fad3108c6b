/*
 * Paints the focus mark around the current tab after the style has drawn the bar. The tab widget
 * gets that bar and text that reads on button faces.
 */
#include "MarkedTabs.h"

#include "FocusMark.h"
#include "ReadableColours.h"

#include <QPainter>

namespace quillaby {

MarkedTabBar::MarkedTabBar(QWidget *parent) : QTabBar(parent) {}

void MarkedTabBar::paintEvent(QPaintEvent *event)
{
    QTabBar::paintEvent(event);
    // currentIndex is -1 when the bar has no tabs, so no mark is drawn.
    if (hasFocus() && currentIndex() >= 0) {
        QPainter painter(this);
        drawFocusMark(painter, *this, tabRect(currentIndex()));
    }
}

MarkedTabWidget::MarkedTabWidget(QWidget *parent) : QTabWidget(parent)
{
    setTabBar(new MarkedTabBar(this));
    setReadableText(this, QPalette::Button);
}

} // namespace quillaby
