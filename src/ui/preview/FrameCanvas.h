#pragma once

#include "ui/view/SafeAreaGuides.h"

#include <QImage>
#include <QWidget>

namespace quillaby {

// Shows one video frame on black: fitted into the widget at the picture's display
// proportions (a 720 × 576 frame of 16:9 shows 16:9), or pixel for pixel, the widget
// then as large as the frame. The framing guides go over the picture on the screen
// only; the frame itself never carries them.
class FrameCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit FrameCanvas(QWidget *parent);

    // frame: the frame at its own size; shown: the same at shownSize(), or null.
    void setFrame(const QImage &frame, const QImage &shown);
    void setDisplayAspect(double aspect);
    void setActualSize(bool actual);
    bool actualSize() const { return m_actual; }
    void setGuides(GuideChoice guides);
    // A line of text over the black, for a roll without frames.
    void setMessage(const QString &message);

    // Where the frame lands in the widget for a frame size.
    QRect pictureRect(QSize frameSize) const;
    // The size the frame is drawn at now; empty when pixel for pixel.
    QSize shownSize(QSize frameSize) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // The size the frame is drawn at changed (the widget was resized).
    void shownSizeChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawGuides(QPainter &painter, QRect picture) const;

    QImage m_frame;
    QImage m_shown;
    double m_aspect = 16.0 / 9.0;
    bool m_actual = false;
    GuideChoice m_guides{false, false, false};
    QString m_message;
};

} // namespace quillaby
