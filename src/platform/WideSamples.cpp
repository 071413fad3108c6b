#include "WideSamples.h"

#include <cstddef>

namespace quillaby {

namespace {

std::uint16_t tenBits(int sample)
{
    return static_cast<std::uint16_t>((sample * 1023 + 127) / 255);
}

template <typename Sample> Sample *rowOf(std::uint8_t *data, int stride, int y)
{
    return reinterpret_cast<Sample *>(data + static_cast<std::ptrdiff_t>(y) * stride);
}

} // namespace

void writeSixteenBitRgb(const QImage &pixels, std::uint8_t *data, int stride, bool alpha)
{
    const int samples = alpha ? 4 : 3;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        auto *target = rowOf<std::uint16_t>(data, stride, y);
        for (int x = 0; x < pixels.width(); ++x, target += samples) {
            const QRgb pixel = source[x];
            target[0] = static_cast<std::uint16_t>(qRed(pixel) * 257);
            target[1] = static_cast<std::uint16_t>(qGreen(pixel) * 257);
            target[2] = static_cast<std::uint16_t>(qBlue(pixel) * 257);
            if (alpha)
                target[3] = static_cast<std::uint16_t>(qAlpha(pixel) * 257);
        }
    }
}

void writeTenBitPlanes(const QImage &pixels, std::uint8_t *const planes[], const int strides[])
{
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        auto *green = rowOf<std::uint16_t>(planes[0], strides[0], y);
        auto *blue = rowOf<std::uint16_t>(planes[1], strides[1], y);
        auto *red = rowOf<std::uint16_t>(planes[2], strides[2], y);
        for (int x = 0; x < pixels.width(); ++x) {
            green[x] = tenBits(qGreen(source[x]));
            blue[x] = tenBits(qBlue(source[x]));
            red[x] = tenBits(qRed(source[x]));
        }
    }
}

} // namespace quillaby
