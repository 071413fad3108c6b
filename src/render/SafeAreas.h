#pragma once

#include <QRect>
#include <QSize>
#include <optional>

namespace quillaby {

// The guides of broadcast framing (SMPTE ST 2046-1, EBU R 95) on a picture of a size:
// action-safe 93 % and title-safe 90 % of its width and height, centred; and for a
// wide picture the 4:3 area in its middle, which a 4:3 screen cuts out of it. Edges
// fall on whole pixels, the margins rounded to the nearest (halves up).
struct SafeAreas
{
    QRect actionSafe;
    QRect titleSafe;
    // None unless the picture is wider than 4:3.
    std::optional<QRect> centreCut;
};

// size: the picture in its own pixels; displayAspect: its width over its height as
// shown (16/9 for a 16:9 DVD frame of 720 × 576).
SafeAreas safeAreasOf(QSize size, double displayAspect);

} // namespace quillaby
