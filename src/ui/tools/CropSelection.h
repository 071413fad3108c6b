#pragma once

#include "document/PictureBoxes.h"

#include <QPoint>
#include <QSize>

namespace quillaby {

// The rectangle the crop tool chooses, in picture pixels, and the corner
// handle the pointer holds while it drags. The picture is shown reduced to
// the display size; the handles are looked for there.
class CropSelection
{
public:
    enum Corner
    {
        NoCorner = 0,
        TopRight = 1,
        BottomRight = 2,
        BottomLeft = 3,
        TopLeft = 4
    };

    struct Rectangle
    {
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;

        bool operator==(const Rectangle &) const = default;
    };

    // A new picture: the rectangle is the whole of it; no corner is held.
    void setPicture(QSize pictureSize, QSize displaySize);
    QSize pictureSize() const { return m_picture; }
    QSize displaySize() const { return m_display; }

    const Rectangle &rectangle() const { return m_rectangle; }
    void setRectangle(const Rectangle &rectangle) { m_rectangle = rectangle; }
    void setWholePicture();
    // A typed side: 0 y1, 1 x1, 2 y2, 3 x2. Typed sides may leave x1 > x2 or y1 > y2.
    void setSide(int box, int value);
    int side(int box) const;
    // The largest value of a side: the last row for y1 and y2, the last column for x1 and x2.
    int sideMaximum(int box) const;

    // The picture pixel under a display point, held to the picture.
    QPoint toPicture(QPoint display) const;
    // Where a picture point is shown.
    QPoint toDisplay(int x, int y) const;
    // The handle within 3 display pixels of the point, tested top-left,
    // bottom-left, top-right, bottom-right; NoCorner when none.
    Corner handleAt(QPoint display) const;

    Corner heldCorner() const { return m_held; }
    void hold(Corner corner) { m_held = corner; }
    // The pointer with the left button down moved to a picture point: a new
    // rectangle starts there when no corner is held (the pointer then holds
    // its bottom-right corner); otherwise the held corner follows, and when it
    // passes the opposite side the two sides change roles, so that x1 <= x2 and
    // y1 <= y2 stay true and the pointer holds the corner it has become.
    void dragTo(QPoint picturePoint);

    // The crop area the rectangle gives the picture.
    CropArea cropArea() const;

private:
    QSize m_picture;
    QSize m_display;
    Rectangle m_rectangle;
    Corner m_held = NoCorner;
};

} // namespace quillaby
