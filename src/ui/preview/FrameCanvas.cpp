#include "FrameCanvas.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace quillaby {

FrameCanvas::FrameCanvas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picPreview"));
    setAccessibleName(tr("Preview picture"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 90);
}

void FrameCanvas::setFrame(const QImage &frame, const QImage &shown)
{
    m_frame = frame;
    m_shown = shown;
    if (m_actual && !frame.isNull() && size() != frame.size())
        setFixedSize(frame.size());
    update();
}

void FrameCanvas::setDisplayAspect(double aspect)
{
    m_aspect = aspect;
    Q_EMIT shownSizeChanged();
    update();
}

void FrameCanvas::setActualSize(bool actual)
{
    m_actual = actual;
    if (actual && !m_frame.isNull()) {
        setFixedSize(m_frame.size());
    } else {
        setMinimumSize(160, 90);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    Q_EMIT shownSizeChanged();
    update();
}

void FrameCanvas::setGuides(GuideChoice guides)
{
    m_guides = guides;
    update();
}

void FrameCanvas::setMessage(const QString &message)
{
    m_message = message;
    update();
}

QRect FrameCanvas::pictureRect(QSize frameSize) const
{
    if (frameSize.isEmpty())
        return QRect();
    if (m_actual)
        return QRect(QPoint((width() - frameSize.width()) / 2, (height() - frameSize.height()) / 2),
                     frameSize);
    // As large as fits at the display proportions, in whole pixels.
    const double scale = std::min(width() / m_aspect, double(height()));
    const int shownHeight = std::max(1, static_cast<int>(std::floor(scale)));
    const int shownWidth = std::max(1, static_cast<int>(std::floor(scale * m_aspect)));
    return QRect((width() - shownWidth) / 2, (height() - shownHeight) / 2, shownWidth, shownHeight);
}

QSize FrameCanvas::shownSize(QSize frameSize) const
{
    if (m_actual)
        return QSize();
    // The picture is drawn in device pixels.
    const QSize logical = pictureRect(frameSize).size();
    const qreal ratio = devicePixelRatioF();
    return QSize(static_cast<int>(std::lround(logical.width() * ratio)),
                 static_cast<int>(std::lround(logical.height() * ratio)));
}

QSize FrameCanvas::sizeHint() const
{
    return QSize(960, 540);
}

void FrameCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Q_EMIT shownSizeChanged();
}

void FrameCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_frame.isNull()) {
        painter.setPen(Qt::lightGray);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_message);
        return;
    }
    const QRect picture = pictureRect(m_frame.size());
    if (m_actual) {
        painter.drawImage(picture.topLeft(), m_frame);
    } else if (!m_shown.isNull() && m_shown.size() == shownSize(m_frame.size())) {
        painter.drawImage(picture, m_shown);
    } else {
        // Until the frames come at the new size.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(picture, m_frame);
    }
    drawGuides(painter, picture);
}

void FrameCanvas::drawGuides(QPainter &painter, QRect picture) const
{
    paintSafeAreas(painter, safeAreasOf(m_frame.size(), m_aspect), m_guides, m_frame.size(), picture);
}

} // namespace quillaby
