#pragma once

#include "ViewGuides.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

class QMimeData;
class QMouseEvent;

namespace quillaby {

class ViewOverlay;

// The picture box of a view: shows the band of the model at the scroll
// position, takes dropped files and reports the mouse. Black until the first
// background colour is set. It takes the keyboard focus (a frame shows it);
// the window scrolls the view by its keys.
//
// The band is drawn in the screen's device pixels (devicePixelRatio() of
// them to a model pixel), while the widget, the mouse and the overlays work
// in model pixels.
class ViewPicture : public QWidget
{
    Q_OBJECT

public:
    explicit ViewPicture(QWidget *parent);

    // The band to draw into: size model pixels at the ratio, that many device
    // pixels to one; show it with repaint().
    QImage &band(QSize size, double pixelRatio = 1);
    const QImage &band() const { return m_band; }
    // The device pixels per model pixel the view's screen has now.
    double pixelRatio() const { return devicePixelRatioF(); }
    // The model row at the top of the band, for the overlays.
    void setBandTop(int top) { m_bandTop = top; }
    int bandTop() const { return m_bandTop; }
    // Shows nothing but the colour.
    void clear(QColor colour);
    // Dotted guides shown inverted over the band, which keeps the model's pixels.
    void setGuides(const ViewGuides &guides);
    const ViewGuides &guides() const { return m_guides; }
    // Drawn over the band, in the order added, while shown.
    void addOverlay(const ViewOverlay *overlay);
    void setOverlaysShown(bool shown);

Q_SIGNALS:
    // Local files dropped on the view, in the order of the drop; empty when
    // the dropped data holds no file.
    void filesDropped(const QStringList &files);
    // Mouse over the view, in view pixels (for placing entities by mouse).
    void mousePressed(QMouseEvent *event);
    void mouseMoved(QMouseEvent *event);
    void mouseReleased(QMouseEvent *event);
    // The screen's device pixel ratio differs from the band's: it wants drawing anew.
    void bandOutdated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_band;
    ViewGuides m_guides;
    QList<const ViewOverlay *> m_overlays;
    bool m_overlaysShown = true;
    int m_bandTop = 0;
    // Shown where the band does not reach, until the next band is drawn.
    QColor m_clearColour;
    bool m_outdatedReported = false;
};

// The local files of dropped data, in order.
QStringList droppedFiles(const QMimeData &data);

} // namespace quillaby
