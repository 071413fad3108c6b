#include "ViewPicture.h"

#include "ViewOverlay.h"
#include "ui/style/FocusMark.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <cmath>

namespace quillaby {

namespace {

QSize devicePixels(QSize size, double pixelRatio)
{
    return {static_cast<int>(std::lround(size.width() * pixelRatio)),
            static_cast<int>(std::lround(size.height() * pixelRatio))};
}

} // namespace

ViewPicture::ViewPicture(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setAccessibleName(tr("View"));
    setAccessibleDescription(tr("The model at the scroll position. Up and Down scroll by 20 rows, Page Up "
                                "and Page Down by a screen, Ctrl+Home and Ctrl+End to the ends."));
    setFocusPolicy(Qt::StrongFocus);
    repaintOnFocusChange(this);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer's model position shows while it moves over the view.
    setMouseTracking(true);
    clear(Qt::black);
}

QImage &ViewPicture::band(QSize size, double pixelRatio)
{
    const QSize pixels = devicePixels(size, pixelRatio);
    if (m_band.size() != pixels)
        m_band = QImage(pixels, QImage::Format_RGB32);
    if (m_band.devicePixelRatio() != pixelRatio) {
        m_band.setDevicePixelRatio(pixelRatio);
        m_outdatedReported = false;
    }
    return m_band;
}

void ViewPicture::clear(QColor colour)
{
    m_clearColour = colour;
    band(size().expandedTo(QSize(1, 1)), pixelRatio()).fill(colour);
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

void ViewPicture::addOverlay(const ViewOverlay *overlay)
{
    m_overlays << overlay;
    update();
}

void ViewPicture::setOverlaysShown(bool shown)
{
    if (shown == m_overlaysShown)
        return;
    m_overlaysShown = shown;
    update();
}

void ViewPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_band.deviceIndependentSize() != QSizeF(size()))
        painter.fillRect(rect(), m_clearColour);
    if (m_guides.isEmpty()) {
        painter.drawImage(0, 0, m_band);
    } else {
        QImage guided = m_band;
        drawInvertedGuides(guided, m_guides);
        painter.drawImage(0, 0, guided);
    }
    if (m_overlaysShown) {
        for (const ViewOverlay *overlay : std::as_const(m_overlays)) {
            painter.save();
            overlay->paint(painter, m_bandTop);
            painter.restore();
        }
    }
    if (hasFocus())
        drawFocusMark(painter, *this, rect());
    // The window went to a screen of another pixel ratio: the band is drawn anew for it.
    if (m_band.devicePixelRatio() != pixelRatio() && !m_outdatedReported) {
        m_outdatedReported = true;
        QTimer::singleShot(0, this, &ViewPicture::bandOutdated);
    }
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
