#pragma once

#include <QImage>

#include <cstdint>

namespace quillaby {

// 8-bit samples widened to more bits so that black stays 0 and white becomes the largest
// value (255 × 257 = 65535; 255 × 1023 / 255 = 1023), which a shift does not give: a
// shift leaves white at 65280 or 1020, short of peak white in finishing.

// Rows of red, green, blue (and alpha) in 16-bit little-endian samples (FFmpeg's rgb48le
// and rgba64le) from a picture in Format_RGB32 or Format_ARGB32.
void writeSixteenBitRgb(const QImage &pixels, std::uint8_t *data, int stride, bool alpha);

// Planes of green, blue and red in 10-bit samples in 16-bit little-endian words (FFmpeg's
// gbrp10le), rounded to the nearest step, from a picture in Format_RGB32.
void writeTenBitPlanes(const QImage &pixels, std::uint8_t *const planes[], const int strides[]);

} // namespace quillaby
