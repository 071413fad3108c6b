#include "VideoGeometry.h"

#include "render/Geometry.h"

#include <numeric>

namespace quillaby {

VideoFraction exactFrameRate(const ProjectSettings &settings)
{
    switch (settings.format) {
    case VideoFormat::Ntsc:
        return {30000, 1001};
    case VideoFormat::NtscFilm:
        return {24000, 1001};
    default:
        return {25, 1};
    }
}

VideoFraction pixelAspect(const ProjectSettings &settings)
{
    const bool wide = settings.ratio == AspectRatio::SixteenNine;
    // The picture's width over its height, divided by the frame's columns over its lines.
    const int numerator = (wide ? 16 : 4) * frameHeight(settings);
    const int denominator = (wide ? 9 : 3) * modelWidth;
    const int divisor = std::gcd(numerator, denominator);
    return {numerator / divisor, denominator / divisor};
}

VideoStreamFormat videoFormatFor(const ProjectSettings &settings, VideoCodec codec, int crf, bool alpha)
{
    VideoStreamFormat format;
    format.codec = codec;
    format.width = modelWidth;
    format.height = frameHeight(settings);
    format.frameRate = exactFrameRate(settings);
    format.pixelAspect = pixelAspect(settings);
    format.crf = crf;
    format.alpha = alpha;
    return format;
}

} // namespace quillaby
