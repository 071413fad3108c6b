#include "WindowLayout.h"

#include "model/Rounding.h"
#include "render/Geometry.h"

#include <QWidget>
#include <algorithm>

namespace quillaby {

namespace {

constexpr double twipsPerPixel = 15;
const int scrollBarWidth = twipsToPixels(255);
const int gapBelowView = twipsToPixels(50);
const int statusBelowView = twipsToPixels(4000);
const int statusHeight = twipsToPixels(255);
const int margin = twipsToPixels(60);
const int clientWidth = modelWidth + scrollBarWidth;

} // namespace

int twipsToPixels(int twips)
{
    return static_cast<int>(roundHalfToEven(twips / twipsPerPixel));
}

MainFormLayout mainFormLayout(int viewHeight)
{
    MainFormLayout layout;
    layout.view = QRect(0, 0, modelWidth, viewHeight);
    layout.scrollBar = QRect(modelWidth, 0, scrollBarWidth, viewHeight);
    const int tabsTop = viewHeight + gapBelowView;
    const int statusTop = viewHeight + statusBelowView;
    layout.tabs = QRect(margin, tabsTop, clientWidth - 2 * margin, statusTop - margin - tabsTop);
    layout.status = QRect(margin, statusTop, clientWidth - 2 * margin, statusHeight);
    layout.client = QSize(clientWidth, statusTop + statusHeight + margin);
    return layout;
}

QSize fittedClientSize(QSize client, QSize room, int scrollBar)
{
    QSize fitted = client.boundedTo(room);
    if (fitted.width() < client.width())
        fitted.setHeight(std::min(room.height(), client.height() + scrollBar));
    if (fitted.height() < client.height())
        fitted.setWidth(std::min(room.width(), client.width() + scrollBar));
    return fitted.expandedTo(QSize(1, 1));
}

QSize windowFrameExtent(const QWidget &window)
{
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    // A title bar and borders such as desktops give windows.
    const QSize typical(16, 48);
    return window.isVisible() && !frame.isEmpty() ? frame : typical;
}

void keepOnScreen(QWidget &window, const QRect &area)
{
    const QRect frame = window.frameGeometry();
    QPoint topLeft = frame.topLeft();
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frame.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frame.height())));
    if (topLeft != frame.topLeft())
        window.move(topLeft);
}

SeparateViewLayout separateViewLayout(int viewHeight)
{
    SeparateViewLayout layout;
    layout.view = QRect(0, 0, modelWidth, viewHeight);
    layout.scrollBar = QRect(modelWidth, 0, scrollBarWidth, viewHeight);
    layout.client = QSize(clientWidth, viewHeight);
    return layout;
}

} // namespace quillaby
