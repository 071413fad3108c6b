#include "BoxValues.h"

#include "model/ParseNumber.h"
#include "model/Rounding.h"

#include <QLatin1StringView>

namespace quillaby {

bool isOutOfRange(double value)
{
    return value < 0 || value > largestBoxValue;
}

std::optional<QString> firstOutOfRange(std::initializer_list<RangedBox> boxes)
{
    for (const RangedBox &box : boxes) {
        if (isOutOfRange(parseNumber(box.text)))
            return QStringLiteral("The value of '") + QLatin1StringView(box.name) +
                   QStringLiteral("' is out of range.");
    }
    return std::nullopt;
}

std::int16_t nearestHalvesUp(double value)
{
    return toInt16(roundHalfUp(value)).value_or(0);
}

std::int16_t nearestHalvesToEven(double value)
{
    return toInt16(roundHalfToEven(value)).value_or(0);
}

bool numberBoxDiffers(QStringView box, QStringView stored)
{
    return parseNumber(box) != parseNumber(stored);
}

} // namespace quillaby
