/*
 * Holds the crop rectangle in picture pixels and maps points between the reduced display and the
 * picture. Display-to-picture scales by the display length minus one and clamps to the last pixel.
 * Picture-to-display uses the plain ratio. A drag moves each axis on its own through moveSide,
 * which swaps the near and far sides when the pointer crosses, so the held corner is renamed.
 * Typed sides and setRectangle are stored without any reordering.
 */
#include "CropSelection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quillaby {

namespace {

// How near to a handle's centre a press takes the handle, in display pixels.
constexpr int handleReach = 3;

bool isRight(CropSelection::Corner corner)
{
    return corner == CropSelection::TopRight || corner == CropSelection::BottomRight;
}

bool isBottom(CropSelection::Corner corner)
{
    return corner == CropSelection::BottomRight || corner == CropSelection::BottomLeft;
}

// The inverse of isRight and isBottom.
CropSelection::Corner cornerAt(bool right, bool bottom)
{
    if (right)
        return bottom ? CropSelection::BottomRight : CropSelection::TopRight;
    return bottom ? CropSelection::BottomLeft : CropSelection::TopLeft;
}

// Moves one side of a pair to the pointer; past the other side the two
// change roles. Returns whether the pointer now holds the far side.
bool moveSide(int &nearSide, int &farSide, bool holdingFar, int pointer)
{
    // Example: near 10, far 50, far held, pointer 5. far becomes 10 and near becomes 5, and false
    // is returned because the pointer now holds the near side.
    if (holdingFar) {
        if (pointer >= nearSide) {
            farSide = pointer;
            return true;
        }
        farSide = nearSide;
        nearSide = pointer;
        return false;
    }
    // Example: near 10, far 50, near held, pointer 60. near becomes 50 and far becomes 60, and
    // true is returned.
    if (pointer <= farSide) {
        nearSide = pointer;
        return false;
    }
    nearSide = farSide;
    farSide = pointer;
    return true;
}

int pictureCoordinate(int display, int displayLength, int pictureLength)
{
    // With fewer than two display pixels, the divisor displayLength - 1 would be zero.
    if (displayLength < 2)
        return 0;
    // Display 200 wide, picture 1000: x 100 gives 502.5, floored to 502. x 199 gives 1000, which
    // is clamped to 999.
    const int coordinate =
        static_cast<int>(std::floor(double(display) / (displayLength - 1) * pictureLength));
    // The upper bound is held at 0 or above, because std::clamp needs lo <= hi even for an empty
    // picture.
    return std::clamp(coordinate, 0, std::max(pictureLength - 1, 0));
}

int displayCoordinate(int picture, int displayLength, int pictureLength)
{
    if (pictureLength < 1)
        return 0;
    // Picture 502 of 1000 on a 200-pixel display gives 100.4, floored to 100. Pixel 999 gives 199.
    return static_cast<int>(std::floor(double(picture) * displayLength / pictureLength));
}

} // namespace

void CropSelection::setPicture(QSize pictureSize, QSize displaySize)
{
    m_picture = pictureSize;
    m_display = displaySize;
    // Any corner still held from the last picture is dropped.
    m_held = NoCorner;
    setWholePicture();
}

void CropSelection::setWholePicture()
{
    // The sides are inclusive, so the far sides are the last column and the last row. For an empty
    // picture they stay at 0.
    m_rectangle = {0, 0, std::max(m_picture.width() - 1, 0), std::max(m_picture.height() - 1, 0)};
}

void CropSelection::setSide(int box, int value)
{
    switch (box) {
    case 0:
        m_rectangle.y1 = value;
        break;
    case 1:
        m_rectangle.x1 = value;
        break;
    case 2:
        m_rectangle.y2 = value;
        break;
    default:
        m_rectangle.x2 = value;
        break;
    }
}

int CropSelection::side(int box) const
{
    const int sides[] = {m_rectangle.y1, m_rectangle.x1, m_rectangle.y2, m_rectangle.x2};
    // An index outside 0–3 is clamped: -1 reads y1 and 7 reads x2. setSide sends every box except
    // 0–2 to x2.
    return sides[std::clamp(box, 0, 3)];
}

int CropSelection::sideMaximum(int box) const
{
    // Even boxes are rows and odd boxes are columns. For an empty picture the result is -1.
    return (box % 2 == 0 ? m_picture.height() : m_picture.width()) - 1;
}

QPoint CropSelection::toPicture(QPoint display) const
{
    return {pictureCoordinate(display.x(), m_display.width(), m_picture.width()),
            pictureCoordinate(display.y(), m_display.height(), m_picture.height())};
}

QPoint CropSelection::toDisplay(int x, int y) const
{
    return {displayCoordinate(x, m_display.width(), m_picture.width()),
            displayCoordinate(y, m_display.height(), m_picture.height())};
}

CropSelection::Corner CropSelection::handleAt(QPoint display) const
{
    const QPoint topLeft = toDisplay(m_rectangle.x1, m_rectangle.y1);
    const QPoint bottomRight = toDisplay(m_rectangle.x2, m_rectangle.y2);
    const std::pair<QPoint, Corner> handles[] = {{topLeft, TopLeft},
                                                 {QPoint(topLeft.x(), bottomRight.y()), BottomLeft},
                                                 {QPoint(bottomRight.x(), topLeft.y()), TopRight},
                                                 {bottomRight, BottomRight}};
    for (const auto &[centre, corner] : handles) {
        // The distance must be under 3, so at most 2 pixels on each axis. When corners coincide,
        // as for a one-pixel rectangle, the first in the list wins, so TopLeft.
        if (std::abs(display.x() - centre.x()) < handleReach &&
            std::abs(display.y() - centre.y()) < handleReach)
            return corner;
    }
    return NoCorner;
}

void CropSelection::dragTo(QPoint picturePoint)
{
    if (m_held == NoCorner) {
        // A press that misses the handles starts a one-pixel rectangle. The pointer then holds its
        // bottom-right corner, so the next move stretches it.
        m_rectangle = {picturePoint.x(), picturePoint.y(), picturePoint.x(), picturePoint.y()};
        m_held = BottomRight;
        return;
    }
    const bool right = moveSide(m_rectangle.x1, m_rectangle.x2, isRight(m_held), picturePoint.x());
    const bool bottom = moveSide(m_rectangle.y1, m_rectangle.y2, isBottom(m_held), picturePoint.y());
    // After a swap the pointer holds the corner it crossed into.
    m_held = cornerAt(right, bottom);
}

CropArea CropSelection::cropArea() const
{
    // Each side is narrowed to CropArea's 16-bit fields.
    return {static_cast<std::int16_t>(m_rectangle.x1), static_cast<std::int16_t>(m_rectangle.y1),
            static_cast<std::int16_t>(m_rectangle.x2), static_cast<std::int16_t>(m_rectangle.y2)};
}

} // namespace quillaby
