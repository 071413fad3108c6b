#pragma once

#include <QRect>
#include <QSize>

namespace quillaby {

// Window layout is given in twips; a pixel is 15 twips. Halves go to even.
int twipsToPixels(int twips);

// Where the main window puts its parts, in pixels of its client area below
// the menu bar: the view and its scroll bar at the top, the tab control 50
// twips below the view, the status line 4000 twips below the view. The
// window is 5020 twips taller than its view, frame, caption and menu
// included, which leaves the client area 288 pixels taller than the view.
// The view height is 0 while the view lives in the separate window.
struct MainFormLayout
{
    QRect view;
    QRect scrollBar;
    QRect tabs;
    QRect status;
    QSize client;
};
MainFormLayout mainFormLayout(int viewHeight);

// The separate view window: the view and its scroll bar fill it.
struct SeparateViewLayout
{
    QRect view;
    QRect scrollBar;
    QSize client;
};
SeparateViewLayout separateViewLayout(int viewHeight);

} // namespace quillaby
