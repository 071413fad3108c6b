#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

namespace quillaby {

// The picture area of the picture tools (Picture1): a picture shown reduced
// into a fixed area, its top-left corner fixed, with a crosshair pointer.
// Marks drawn over it are inverted; the picture itself stays as it is. The
// mouse is reported in display pixels; the picture is drawn in the screen's
// device pixels, so that it is as sharp as the screen allows.
class ToolPictureArea : public QWidget
{
    Q_OBJECT

public:
    explicit ToolPictureArea(QWidget *parent);

    // Shows the picture scaled to the display size, and takes that size.
    void showPicture(const QImage &picture, QSize displaySize);
    QSize displaySize() const { return m_displaySize; }
    // What the marks over the picture are: drawn through `draw`, inverting the picture.
    void setMarks(std::function<void(QPainter &)> draw);
    // The picture as shown, marks included: display size at the screen's
    // pixel ratio, resampled from the picture's own pixels.
    QImage shownImage() const;

Q_SIGNALS:
    void pressed(QPoint at, Qt::MouseButton button);
    void moved(QPoint at, Qt::MouseButtons buttons);
    void released();
    void left();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The picture resampled for the display size at the pixel ratio, made when it changes.
    const QImage &shownPicture() const;

    QImage m_picture;
    QSize m_displaySize;
    mutable QImage m_shown;
    std::function<void(QPainter &)> m_marks;
};

} // namespace quillaby
