/*
 * Finds the size at which a picture fills one side of an area and keeps its proportions on the
 * other; an empty source gets the whole area.
 */
#include "PictureFit.h"

#include <algorithm>
#include <cmath>

namespace quillaby {

QSize fittedPictureSize(QSize source, QSize full)
{
    if (source.isEmpty())
        return full;
    const double sourceWidth = source.width();
    const double sourceHeight = source.height();
    const auto rounded = [](double value) { return std::max(1, static_cast<int>(std::floor(value + 0.5))); };
    // Example: 400×200 in 217×185: 2.0 ≥ 1.17, so 217 × round(108.5) = 217×109.
    if (sourceWidth / sourceHeight >= double(full.width()) / full.height())
        return {full.width(), rounded(full.width() * sourceHeight / sourceWidth)};
    return {rounded(full.height() * sourceWidth / sourceHeight), full.height()};
}

} // namespace quillaby
