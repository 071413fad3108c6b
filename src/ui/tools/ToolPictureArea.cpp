#include "ToolPictureArea.h"

#include "ui/view/InvertedDrawing.h"

#include <QMouseEvent>
#include <QPainter>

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
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ToolPictureArea::showPicture(const QImage &picture, QSize displaySize)
{
    m_shown = picture.scaled(displaySize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32);
    setFixedSize(displaySize);
    update();
}

void ToolPictureArea::setMarks(std::function<void(QPainter &)> draw)
{
    m_marks = std::move(draw);
    update();
}

QImage ToolPictureArea::shownImage() const
{
    QImage shown = m_shown;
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
