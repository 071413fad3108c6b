/*
 * Shows a picture at a fixed display size, scaled for the screen's pixel ratio and cached until
 * the picture or the ratio changes. Tools can lay marks over it through setMarks, and paintEvent
 * draws the result. Mouse presses, moves, releases and leaving are passed on as signals in widget
 * coordinates.
 */
#include "ToolPictureArea.h"

#include "ui/view/InvertedDrawing.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace quillaby {

namespace {

QPoint displayPoint(const QMouseEvent *event)
{
    return event->position().toPoint();
}

} // namespace

ToolPictureArea::ToolPictureArea(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    // Opaque painting is right because the cached image covers the whole widget, whose size is
    // fixed to the display size.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ToolPictureArea::showPicture(const QImage &picture, QSize displaySize)
{
    m_picture = picture;
    m_displaySize = displaySize;
    // Clears the cache so the next paint rescales the new picture.
    m_shown = QImage();
    setFixedSize(displaySize);
    update();
}

const QImage &ToolPictureArea::shownPicture() const
{
    const double ratio = devicePixelRatioF();
    // The cache is rebuilt when empty or when the widget has moved to a screen with another pixel
    // ratio.
    if (m_shown.isNull() || m_shown.devicePixelRatio() != ratio) {
        // Example: 217×109 at ratio 1.5 becomes 326×164 device pixels. Aspect ratio is ignored
        // because the display size is already fitted.
        const QSize pixels(static_cast<int>(std::lround(m_displaySize.width() * ratio)),
                           static_cast<int>(std::lround(m_displaySize.height() * ratio)));
        m_shown = m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
        m_shown.setDevicePixelRatio(ratio);
    }
    return m_shown;
}

void ToolPictureArea::setMarks(std::function<void(QPainter &)> draw)
{
    m_marks = std::move(draw);
    update();
}

QImage ToolPictureArea::shownImage() const
{
    // Marks are applied to a copy, so the cached picture stays unmarked.
    QImage shown = shownPicture();
    if (m_marks)
        invertWhereDrawn(shown, m_marks);
    return shown;
}

void ToolPictureArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, shownImage());
}

void ToolPictureArea::mousePressEvent(QMouseEvent *event)
{
    // Carries the one button that changed; moves carry every button held.
    Q_EMIT pressed(displayPoint(event), event->button());
}

void ToolPictureArea::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT moved(displayPoint(event), event->buttons());
}

void ToolPictureArea::mouseReleaseEvent(QMouseEvent *)
{
    Q_EMIT released();
}

void ToolPictureArea::leaveEvent(QEvent *)
{
    Q_EMIT left();
}

} // namespace quillaby
