#pragma once

#include "model/Blanks.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace quillaby {

// How the editor reads and compares the texts of its boxes. Every number is
// read with parseNumber, so "12,5" and "12.5" are both twelve and a half and
// an empty box is 0.

// Positions and sizes are accepted from 0 to 20000. The bounds are compared
// before any rounding, so -0.3 and a fraction above 20000 are both refused.
inline constexpr double largestBoxValue = 20000;
bool isOutOfRange(double value);

// A position or size box and the name its refusal gives it.
struct RangedBox
{
    QStringView text;
    const char *name;
};
// "The value of '<name>' is out of range." for the first box, in the order
// given, whose number lies outside the box range; none when all fit.
std::optional<QString> firstOutOfRange(std::initializer_list<RangedBox> boxes);

// The nearest whole number, halves up, of a value within the box range.
std::int16_t nearestHalvesUp(double value);
// The nearest whole number, halves to even, of a value within the box range.
std::int16_t nearestHalvesToEven(double value);

// A number box against the stored value in the form the box shows it:
// both are read as numbers, so 50 and 50.0 are equal.
bool numberBoxDiffers(QStringView box, QStringView stored);

} // namespace quillaby
