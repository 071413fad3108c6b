#include "ViewPicture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace quillaby {

ViewPicture::ViewPicture(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer's model position shows while it moves over the view.
    setMouseTracking(true);
    clear(Qt::black);
}

QImage &ViewPicture::band(QSize size)
{
    if (m_band.size() != size)
        m_band = QImage(size, QImage::Format_RGB32);
    return m_band;
}

void ViewPicture::clear(QColor colour)
{
    m_clearColour = colour;
    band(size().expandedTo(QSize(1, 1))).fill(colour);
    update();
}

void ViewPicture::setGuides(const ViewGuides &guides)
{
    if (guides == m_guides)
        return;
    m_guides = guides;
    // At once: the guides follow the pointer.
    repaint();
}

void ViewPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_band.size() != size())
        painter.fillRect(rect(), m_clearColour);
    if (m_guides.isEmpty()) {
        painter.drawImage(0, 0, m_band);
        return;
    }
    QImage guided = m_band;
    drawInvertedGuides(guided, m_guides);
    painter.drawImage(0, 0, guided);
}

// Every drop is taken: one that carries no file is reported rather than refused.
void ViewPicture::dragEnterEvent(QDragEnterEvent *event)
{
    event->acceptProposedAction();
}

void ViewPicture::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    Q_EMIT filesDropped(droppedFiles(*event->mimeData()));
}

void ViewPicture::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT mousePressed(event);
}

void ViewPicture::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMoved(event);
}

void ViewPicture::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT mouseReleased(event);
}

QStringList droppedFiles(const QMimeData &data)
{
    QStringList files;
    for (const QUrl &url : data.urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace quillaby
