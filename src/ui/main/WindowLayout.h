#pragma once

#include <QRect>
#include <QSize>

class QWidget;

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

// The client area a window takes on a screen that leaves it `room`: all of
// `client` where it fits; else as much as fits, the rest scrolling, with room
// for the scroll bar (`scrollBar` pixels) that the other direction then needs.
QSize fittedClientSize(QSize client, QSize room, int scrollBar);

// How much the window's frame (title bar and borders) adds to its size; an
// estimate while the window has not been shown.
QSize windowFrameExtent(const QWidget &window);

// Moves the window so that its frame lies within the area, as far as it can.
void keepOnScreen(QWidget &window, const QRect &area);

} // namespace quillaby
