#pragma once

#include "ViewGuides.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QWidget>

class QMimeData;
class QMouseEvent;

namespace quillaby {

// The picture box of a view: shows the band of the model at the
// scroll position, takes dropped files and reports the mouse. Black until
// the first background colour is set.
class ViewPicture : public QWidget
{
    Q_OBJECT

public:
    explicit ViewPicture(QWidget *parent);

    // The band to draw into, size × size of the view; show it with repaint().
    QImage &band(QSize size);
    const QImage &band() const { return m_band; }
    // Shows nothing but the colour.
    void clear(QColor colour);
    // Dotted guides shown inverted over the band, which keeps the model's pixels.
    void setGuides(const ViewGuides &guides);
    const ViewGuides &guides() const { return m_guides; }

Q_SIGNALS:
    // Local files dropped on the view, in the order of the drop; empty when
    // the dropped data holds no file.
    void filesDropped(const QStringList &files);
    // Mouse over the view, in view pixels (for placing entities by mouse).
    void mousePressed(QMouseEvent *event);
    void mouseMoved(QMouseEvent *event);
    void mouseReleased(QMouseEvent *event);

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
    // Shown where the band does not reach, until the next band is drawn.
    QColor m_clearColour;
};

// The local files of dropped data, in order.
QStringList droppedFiles(const QMimeData &data);

} // namespace quillaby
