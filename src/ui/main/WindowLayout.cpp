#include "WindowLayout.h"

#include "model/Rounding.h"
#include "render/Geometry.h"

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

SeparateViewLayout separateViewLayout(int viewHeight)
{
    SeparateViewLayout layout;
    layout.view = QRect(0, 0, modelWidth, viewHeight);
    layout.scrollBar = QRect(modelWidth, 0, scrollBarWidth, viewHeight);
    layout.client = QSize(clientWidth, viewHeight);
    return layout;
}

} // namespace quillaby
