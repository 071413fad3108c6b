#include "LinearLight.h"

#include <array>
#include <cmath>

namespace quillaby {

namespace {

const std::array<float, 256> &srgbCurve()
{
    static const std::array<float, 256> curve = [] {
        std::array<float, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double encoded = static_cast<double>(i) / 255.0;
            values[i] = static_cast<float>(encoded <= 0.04045 ? encoded / 12.92
                                                              : std::pow((encoded + 0.055) / 1.055, 2.4));
        }
        return values;
    }();
    return curve;
}

float *rowOf(std::uint8_t *const planes[], const int strides[], int plane, int y)
{
    return reinterpret_cast<float *>(planes[plane] + static_cast<std::ptrdiff_t>(y) * strides[plane]);
}

} // namespace

float linearFromSrgb(std::uint8_t encoded)
{
    return srgbCurve()[encoded];
}

void writeLinearLight(const QImage &pixels, std::uint8_t *const planes[], const int strides[], bool alpha)
{
    const std::array<float, 256> &curve = srgbCurve();
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        float *green = rowOf(planes, strides, 0, y);
        float *blue = rowOf(planes, strides, 1, y);
        float *red = rowOf(planes, strides, 2, y);
        float *coverage = alpha ? rowOf(planes, strides, 3, y) : nullptr;
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = source[x];
            const float a = alpha ? static_cast<float>(qAlpha(pixel)) / 255.0f : 1.0f;
            red[x] = curve[static_cast<std::size_t>(qRed(pixel))] * a;
            green[x] = curve[static_cast<std::size_t>(qGreen(pixel))] * a;
            blue[x] = curve[static_cast<std::size_t>(qBlue(pixel))] * a;
            if (coverage)
                coverage[x] = a;
        }
    }
}

} // namespace quillaby
