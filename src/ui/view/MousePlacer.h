#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QMouseEvent;

namespace quillaby {

class EditorHost;
class EditorPanel;
class ViewPicture;

// The views as an input surface for the editor. A movement over a view shows
// the model row and column under the pointer in the status line. A press
// picks the entity nearest above-left of the pointer on the editor's current
// tab. After a "set by mouse" button (arm) the next press or left drag fills
// that tab's position boxes instead, with dotted guides over the view, until
// the left button is released or the tab changes. Every view hands its mouse
// events here, so the separate window's view works as the main one does.
class MousePlacer : public QObject
{
    Q_OBJECT

public:
    // showScrollPosition: the status line shows the scroll position and the view is drawn anew.
    MousePlacer(EditorHost &host, EditorPanel &editor, std::function<void()> showScrollPosition,
                QObject *parent);

    void addView(ViewPicture *view);

    // The "set by mouse" button of a tab (0 to 3) was pressed.
    void arm(int tab);
    // The editor's tab changed: an armed placing ends without a value.
    void disarm();
    // The armed tab, -1 while none is.
    int armedTab() const { return m_armedTab; }

private:
    void pressed(ViewPicture *view, QMouseEvent *event);
    void moved(ViewPicture *view, QMouseEvent *event);
    void released(ViewPicture *view, QMouseEvent *event);
    void pickNearest(QPointF position);
    void end();
    void showCrosshair(bool crosshair);

    EditorHost &m_host;
    EditorPanel &m_editor;
    std::function<void()> m_showScrollPosition;
    QList<ViewPicture *> m_views;
    int m_armedTab = -1;
    // Set by a press in the armed state: the moves that follow drag.
    bool m_dragging = false;
    QPoint m_dragStart;
};

} // namespace quillaby
