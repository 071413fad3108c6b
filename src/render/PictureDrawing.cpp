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

void markPictureBox(const Picture &picture, DrawnSize size, const DrawingContext &context)
{
    QPen pen(Qt::black, 1);
    pen.setDashPattern(dashLengths(LinePattern::DashDotDot));
    context.painter.setPen(pen);
    context.painter.setBrush(Qt::NoBrush);
    context.painter.drawRect(QRectF(picture.h, picture.v, size.width, size.height));
}

} // namespace

DrawnSize pictureDrawnSize(const Picture &picture, double stretch)
{
    if (!picture.hasImage())
        return {};
    const int width = modelWidth - picture.h - picture.h2;
    const double height = roundHalfUp(stretch * (pictureRatio(picture) * width * picture.stretch));
    if (!std::isfinite(height))
        return {clampToInt16(width), 0};
    return {clampToInt16(width), clampToInt16(std::abs(height))};
}

int pictureTopRow(const Picture &picture, double stretch)
{
    return static_cast<int>(roundHalfToEven(picture.v * stretch));
}

void drawPicture(const Picture &picture, DrawnSize size, const DrawingContext &context)
{
    if (size.width <= 0 || size.height <= 0)
        return;
    if (context.printer) {
        markPictureBox(picture, size, context);
        return;
    }
    // A painter that scales (an output composed at its own resolution) gets
    // the picture prepared from its source pixels at the size it takes on the
    // device, not the drawn size scaled up.
    QPainter &painter = context.painter;
    const DeviceMapping toDevice(painter.worldTransform());
    const QRect drawnBox(picture.h, pictureTopRow(picture, context.stretch), size.width, size.height);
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
