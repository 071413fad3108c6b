#include "SafeAreas.h"

#include <cmath>

namespace quillaby {

namespace {

QRect centredShare(QSize size, double share)
{
    const int left = static_cast<int>(std::floor(size.width() * (1 - share) / 2 + 0.5));
    const int top = static_cast<int>(std::floor(size.height() * (1 - share) / 2 + 0.5));
    return QRect(left, top, size.width() - 2 * left, size.height() - 2 * top);
}

} // namespace

SafeAreas safeAreasOf(QSize size, double displayAspect)
{
    SafeAreas areas{centredShare(size, 0.93), centredShare(size, 0.90), std::nullopt};
    constexpr double narrow = 4.0 / 3.0;
    if (displayAspect > narrow + 0.01) {
        const int width = static_cast<int>(std::floor(size.width() * narrow / displayAspect + 0.5));
        const int left = (size.width() - width) / 2;
        areas.centreCut = QRect(left, 0, width, size.height());
    }
    return areas;
}

} // namespace quillaby
