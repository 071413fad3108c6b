#include "PictureDrawing.h"

#include "Geometry.h"
#include "LinePatterns.h"
#include "PictureCache.h"
#include "PicturePreparation.h"
#include "model/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillaby {

namespace {

constexpr double largestInt16 = std::numeric_limits<std::int16_t>::max();

std::int16_t clampToInt16(double value)
{
    return static_cast<std::int16_t>(std::clamp(value, -largestInt16 - 1, largestInt16));
}

// Height over width of what the picture shows; 0 when that has no width.
double pictureRatio(const Picture &picture)
{
    if (!picture.hasCropArea())
        return static_cast<double>(picture.image.height()) / picture.image.width();
    const int width = picture.x2 - picture.x1;
    if (width == 0)
        return 0;
    return static_cast<double>(picture.y2 - picture.y1) / width;
}

void markPictureBox(const Picture &picture, const DrawingContext &context)
{
    QPen pen(Qt::black, 1);
    pen.setDashPattern(dashLengths(LinePattern::DashDotDot));
    context.painter.setPen(pen);
    context.painter.setBrush(Qt::NoBrush);
    context.painter.drawRect(QRectF(picture.h, picture.v, picture.drawWidth, picture.drawHeight));
}

} // namespace

DrawnSize pictureDrawnSize(const Picture &picture, double stretch)
{
    if (!picture.hasImage())
        return {};
    const int width = ModelWidth - picture.h - picture.h2;
    const double height = roundHalfUp(stretch * (pictureRatio(picture) * width * picture.stretch));
    if (!std::isfinite(height))
        return {width, 0};
    return {width, static_cast<int>(
                       std::min(std::abs(height), static_cast<double>(std::numeric_limits<int>::max())))};
}

void computeDrawnSize(Picture &picture, double stretch)
{
    const DrawnSize size = pictureDrawnSize(picture, stretch);
    picture.drawWidth = clampToInt16(size.width);
    picture.drawHeight = clampToInt16(size.height);
}

int pictureTopRow(const Picture &picture, double stretch)
{
    return static_cast<int>(roundHalfToEven(picture.v * stretch));
}

void drawPicture(const Picture &picture, const DrawingContext &context)
{
    if (picture.drawWidth <= 0 || picture.drawHeight <= 0)
        return;
    if (context.printer) {
        markPictureBox(picture, context);
        return;
    }
    // A painter that scales (an output composed at its own resolution) gets
    // the picture prepared from its source pixels at the size it takes on the
    // device, not the drawn size scaled up.
    QPainter &painter = context.painter;
    const DeviceMapping toDevice(painter.worldTransform());
    const QRect drawnBox(picture.h, pictureTopRow(picture, context.stretch), picture.drawWidth,
                         picture.drawHeight);
    const QRect deviceBox = toDevice.rect(drawnBox);
    const PictureBox box{deviceBox.size(), context.background, context.transparent,
                         !toDevice.scale.isIdentity()};
    const QImage prepared =
        context.pictures ? context.pictures->prepared(picture, box) : preparePicture(picture, box);
    if (prepared.isNull())
        return;
    // Pixels of the transparent colour are transparent in the prepared image.
    painter.save();
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(deviceBox.topLeft(), prepared);
    painter.restore();
}

} // namespace quillaby
