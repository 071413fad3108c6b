#include "RollSpeed.h"

#include <cmath>

namespace quillaby {

namespace {

// No frame moves by more than this: a roll that fast shows nothing.
constexpr double largestSuggestedRows = 100000;

double toThousandths(double value)
{
    return std::round(value * 1000) / 1000;
}

} // namespace

RollSpeed rollSpeed(double vel, const RollTiming &timing)
{
    RollSpeed speed;
    const double scale = timing.unit.perModelRow;
    if (!(vel > 0) || !(timing.framerate > 0) || !(scale > 0) || !std::isfinite(vel))
        return speed;
    speed.rowsPerFrame = vel * scale / timing.framerate;
    speed.smooth = wholeRowsPerFrame(speed.rowsPerFrame).has_value();
    if (speed.smooth)
        return speed;

    const double below = std::floor(speed.rowsPerFrame);
    if (below >= 1)
        speed.nearest.push_back(smoothSpeed(static_cast<int>(below), timing));
    if (below + 1 <= largestSuggestedRows)
        speed.nearest.push_back(smoothSpeed(static_cast<int>(below) + 1, timing));
    return speed;
}

SmoothSpeed smoothSpeed(int rows, const RollTiming &timing)
{
    return {roundedSpeed(rows * timing.framerate / timing.unit.perModelRow), rows};
}

std::vector<SmoothSpeed> smoothSpeeds(int count, const RollTiming &timing)
{
    std::vector<SmoothSpeed> speeds;
    for (int rows = 1; rows <= count; ++rows)
        speeds.push_back(smoothSpeed(rows, timing));
    return speeds;
}

double roundedSpeed(double vel)
{
    return toThousandths(vel);
}

double roundedSeconds(double seconds)
{
    return toThousandths(seconds);
}

} // namespace quillaby
