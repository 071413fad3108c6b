/*
 * Derives, from the project's settings and one delivery, the frame size, page placement, roll
 * timing, caption text and encoder stream description of a video export. frameSizeOf is the one
 * place the DVD size becomes modelWidth × the project's frame height. deliveryPage,
 * deliveryFramesText and videoFormatFor all go through it, so they agree on the frame.
 * videoFormatFor gathers the rest: the codec from encoderCodecOf, the exact rate from
 * deliveryRate, a non-square pixel shape only for the DVD size, and a field order only when the
 * delivery is interlaced.
 */
#include "VideoGeometry.h"

#include "model/DeliveryChoices.h"
#include "render/Geometry.h"

#include <numeric>

namespace quillaby {

VideoFraction pixelAspect(const ProjectSettings &settings)
{
    const bool wide = settings.ratio == AspectRatio::SixteenNine;
    // The picture's width over its height, divided by the frame's columns over its lines.
    const int numerator = (wide ? 16 : 4) * frameHeight(settings);
    const int denominator = (wide ? 9 : 3) * modelWidth;
    const int divisor = std::gcd(numerator, denominator);
    return {numerator / divisor, denominator / divisor};
}

QSize frameSizeOf(const VideoSize &size, const ProjectSettings &settings)
{
    return size.isDvd() ? QSize(modelWidth, frameHeight(settings)) : size.frame;
}

OutputPage deliveryPage(const VideoSize &size, const ProjectSettings &settings)
{
    return OutputPage(settings, frameSizeOf(size, settings));
}

RollTiming deliveryTiming(const Delivery &delivery, const ProjectSettings &settings)
{
    // The rows are those of the delivery's own page (its ky), so the roll is planned in the rows
    // of the frames actually written, not in those of the DVD frame.
    return {plannedRate(delivery, settings), RowUnit::outputRows(deliveryPage(delivery.size, settings).ky())};
}

QString deliveryFramesText(const Delivery &delivery, const ProjectSettings &settings)
{
    const QSize frame = frameSizeOf(delivery.size, settings);
    const QString text = QStringLiteral("%1 × %2 at %3 fps")
                             .arg(frame.width())
                             .arg(frame.height())
                             .arg(deliveryRate(delivery, settings).key);
    return isInterlaced(delivery, settings) ? text + QStringLiteral(", interlaced") : text;
}

VideoCodec encoderCodecOf(DeliveryFormat format)
{
    switch (format) {
    case DeliveryFormat::H264:
        return VideoCodec::H264;
    case DeliveryFormat::ProRes4444:
        return VideoCodec::ProRes4444;
    case DeliveryFormat::PngSequence:
        return VideoCodec::PngSequence;
    case DeliveryFormat::Hevc:
        return VideoCodec::Hevc;
    case DeliveryFormat::ProRes422:
        return VideoCodec::ProRes422;
    case DeliveryFormat::ProRes422Hq:
        return VideoCodec::ProRes422Hq;
    case DeliveryFormat::DnxhrLb:
        return VideoCodec::DnxhrLb;
    case DeliveryFormat::DnxhrSq:
        return VideoCodec::DnxhrSq;
    case DeliveryFormat::DnxhrHq:
        return VideoCodec::DnxhrHq;
    case DeliveryFormat::DnxhrHqx:
        return VideoCodec::DnxhrHqx;
    case DeliveryFormat::Dnxhr444:
        return VideoCodec::Dnxhr444;
    case DeliveryFormat::Ffv1:
        return VideoCodec::Ffv1;
    case DeliveryFormat::TiffSequence:
        return VideoCodec::TiffSequence;
    case DeliveryFormat::DpxSequence:
        return VideoCodec::DpxSequence;
    case DeliveryFormat::ExrSequence:
        return VideoCodec::ExrSequence;
    }
    // Reached only when format holds a value that no case names; H.264 is then the codec.
    return VideoCodec::H264;
}

VideoStreamFormat videoFormatFor(const ProjectSettings &settings, const Delivery &delivery)
{
    VideoStreamFormat format;
    format.codec = encoderCodecOf(delivery.format);
    const QSize frame = frameSizeOf(delivery.size, settings);
    format.width = frame.width();
    format.height = frame.height();
    const RateFraction rate = deliveryRate(delivery, settings).exact;
    format.frameRate = {rate.numerator, rate.denominator};
    format.pixelAspect = delivery.size.isDvd() ? pixelAspect(settings) : VideoFraction{1, 1};
    format.crf = delivery.crf;
    format.alpha = delivery.hasAlpha();
    // A progressive delivery leaves topFieldFirst as the default-constructed format has it.
    if (isInterlaced(delivery, settings))
        format.topFieldFirst = fieldOrderOf(delivery, settings) == FieldOrder::TopFirst;
    return format;
}

// Gives an order for any delivery, interlaced or not; videoFormatFor asks for it only when
// isInterlaced holds.
FieldOrder fieldOrderOf(const Delivery &delivery, const ProjectSettings &settings)
{
    // NTSC DVD puts the lower field first; HD and PAL the upper one.
    const bool ntscDvd = delivery.size.isDvd() && frameHeight(settings) == 480;
    return ntscDvd ? FieldOrder::BottomFirst : FieldOrder::TopFirst;
}

} // namespace quillaby
