#pragma once

#include "model/Records.h"

#include <QPainter>
#include <optional>

namespace quillaby {

// The painter's composition mode for a shape's raster mode. It combines the
// drawing colour with the pixel beneath bit by bit, on an opaque RGB32 image
// without antialiasing. None for Nop, which changes nothing. A number that no
// mode has draws as CopyPen.
std::optional<QPainter::CompositionMode> rasterComposition(DrawMode drawmode);

} // namespace quillaby
