/*
 * Receives mouse events from every view added to it and routes them by state. While no tab is
 * armed, a press selects the nearest entity. While one is armed, a plain left press and drag write
 * position values into that tab's boxes. arm disables that tab's set-by-mouse button and shows a
 * crosshair over each view. end, reached from a left release or from disarm, re-enables every
 * tab's button, restores the cursors and clears all guides. Positions are held inside the view
 * first, so a drag past the edge places at the edge.
 */
#include "MousePlacer.h"

#include "MousePlacement.h"
#include "ViewPicture.h"
#include "document/ProjectDocument.h"
#include "model/NearestEntity.h"
#include "ui/editor/EditorHost.h"
#include "ui/editor/EditorPanel.h"

#include <QMouseEvent>
#include <QTabWidget>

namespace quillaby {

namespace {

// Tabs 0 to 3 place by mouse; arm ignores any other tab.
constexpr int placingTabs = 4;

bool hasModifier(Qt::KeyboardModifiers modifiers)
{
    // Meta is not among the modifiers checked.
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
}

// Only the left button alone places, without Shift, Ctrl or Alt.
bool isPlainLeft(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    return buttons == Qt::LeftButton && !hasModifier(modifiers);
}

QString pointerStatus(const ModelPoint &point)
{
    return QStringLiteral("   (%1,%2)").arg(point.row).arg(point.column);
}

} // namespace

MousePlacer::MousePlacer(EditorHost &host, EditorPanel &editor, std::function<void()> showScrollPosition,
                         QObject *parent)
    : QObject(parent), m_host(host), m_editor(editor), m_showScrollPosition(std::move(showScrollPosition))
{}

void MousePlacer::addView(ViewPicture *view)
{
    m_views << view;
    // Each connection captures its view, so sizes and guides come from the view that sent the
    // event.
    connect(view, &ViewPicture::mousePressed, this,
            [this, view](QMouseEvent *event) { pressed(view, event); });
    connect(view, &ViewPicture::mouseMoved, this, [this, view](QMouseEvent *event) { moved(view, event); });
    connect(view, &ViewPicture::mouseReleased, this,
            [this, view](QMouseEvent *event) { released(view, event); });
}

void MousePlacer::arm(int tab)
{
    if (tab < 0 || tab >= placingTabs)
        return;
    m_editor.setPlaceByMouseEnabled(tab, false);
    showCrosshair(true);
    m_armedTab = tab;
    // Arming again drops a drag in progress.
    m_dragging = false;
}

void MousePlacer::disarm()
{
    if (m_armedTab >= 0)
        end();
}

void MousePlacer::end()
{
    for (int tab = 0; tab < placingTabs; ++tab)
        m_editor.setPlaceByMouseEnabled(tab, true);
    showCrosshair(false);
    for (ViewPicture *view : m_views)
        view->setGuides({});
    m_armedTab = -1;
    m_dragging = false;
}

void MousePlacer::showCrosshair(bool crosshair)
{
    for (ViewPicture *view : m_views) {
        if (crosshair)
            view->setCursor(Qt::CrossCursor);
        else
            view->unsetCursor();
    }
}

void MousePlacer::pressed(ViewPicture *view, QMouseEvent *event)
{
    const QPointF position = heldInView(event->position(), view->size());
    if (m_armedTab < 0) {
        // Unarmed, a press of any button picks the nearest entity.
        pickNearest(position);
        return;
    }
    // The pressed button must be left, and it must be the only button held, with no Shift, Ctrl or
    // Alt.
    if (event->button() != Qt::LeftButton || !isPlainLeft(event->buttons(), event->modifiers()))
        return;
    // Clears this view's guides from an earlier drag before the new placing starts.
    view->setGuides({});
    m_showScrollPosition();
    m_dragStart = viewPoint(position);
    m_dragging = true;
    // The press alone already fills the boxes, so a click without movement also places.
    m_editor.showPlacedPosition(m_armedTab, placedAtPress(m_armedTab, position, m_host.scrollPosition()));
}

void MousePlacer::moved(ViewPicture *view, QMouseEvent *event)
{
    const QPointF position = heldInView(event->position(), view->size());
    const int scroll = m_host.scrollPosition();
    // The status line updates on every move, armed or not.
    m_host.showStatus(pointerStatus(modelPointAt(position, scroll)));
    // Dragging pauses while another button or a modifier is held; the next plain move resumes it
    // from the same start.
    if (m_armedTab < 0 || !m_dragging || !isPlainLeft(event->buttons(), event->modifiers()))
        return;
    const QPoint current = viewPoint(position);
    view->setGuides(dragGuides(m_armedTab, m_dragStart, current, view->height()));
    m_editor.showPlacedPosition(m_armedTab, placedByDrag(m_armedTab, m_dragStart, current, scroll));
}

void MousePlacer::released(ViewPicture *, QMouseEvent *event)
{
    // A left release without modifiers ends placing and keeps the values already written; it needs
    // no preceding press.
    if (m_armedTab < 0 || event->button() != Qt::LeftButton || hasModifier(event->modifiers()))
        return;
    end();
}

void MousePlacer::pickNearest(QPointF position)
{
    const int tab = m_editor.tabs()->currentIndex();
    // The tab index is used directly as the EntityKind.
    if (tab < 0 || tab >= EditorPanel::tabCount)
        return;
    const auto kind = static_cast<EntityKind>(tab);
    const ModelPoint point = modelPointAt(position, m_host.scrollPosition());
    // A slot of 0 counts as no entity and leaves the selection unchanged.
    if (const int slot = entityNearestAboveLeft(m_host.document().model(), kind, point.row, point.column))
        m_editor.selectEntity(kind, slot);
}

} // namespace quillaby
