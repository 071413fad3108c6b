#pragma once

#include <QImage>

#include <cstdint>

namespace quillaby {

// The light a display encoding stands for, on the sRGB curve (IEC 61966-2-1: a straight
// line near black, the power 2.4 above): 0 for 0, 1 for 1, about 0.216 for 128 / 255.
// OpenEXR holds light itself, so every pixel goes through this curve on its way there.
float linearFromSrgb(std::uint8_t encoded);

// Fills the planes of a frame of 32-bit floats in the order green, blue, red and, with
// alpha, alpha (FFmpeg's gbrpf32 and gbrapf32) from a picture in Format_RGB32 or
// Format_ARGB32 (straight alpha). Colours come out premultiplied by their alpha, as
// OpenEXR stores them.
void writeLinearLight(const QImage &pixels, std::uint8_t *const planes[], const int strides[], bool alpha);

} // namespace quillaby
