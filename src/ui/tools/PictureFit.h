#pragma once

#include <QSize>

namespace quillaby {

// The picture area of the crop and transparent-colour tools: their design
// size, 3255 × 2775 twips.
inline constexpr QSize toolPictureArea(217, 185);

// The size a picture of `source` pixels is shown at in an area of `full`
// size: the full width, or the full height when the picture is relatively
// taller, the other side in the picture's proportions (halves up).
QSize fittedPictureSize(QSize source, QSize full);

} // namespace quillaby
