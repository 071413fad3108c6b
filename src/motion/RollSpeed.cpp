#include "RollSpeed.h"

#include <cmath>

namespace quillaby {

namespace {

bool isWhole(double value)
{
    return std::abs(value - std::round(value)) <= wholeRowsTolerance;
}

// The fewest whole model rows a frame that make whole output rows: 1 for s = 1, 5 for 1.2,
// 6 for 5/6.
int smoothStep(double stretch)
{
    constexpr int largestStep = 1000;
    for (int rows = 1; rows < largestStep; ++rows) {
        const double outputRows = rows * stretch;
        if (std::abs(outputRows - std::round(outputRows)) < 1e-9)
            return rows;
    }
    return largestStep;
}

// No frame moves by more than this: a roll that fast shows nothing.
constexpr double largestSuggestedRows = 100000;

SmoothSpeed smoothSpeed(double modelRows, double frameRate, double stretch)
{
    return {modelRows * frameRate, static_cast<int>(std::lround(modelRows * stretch))};
}

} // namespace

RollSpeed rollSpeed(double vel, double frameRate, double stretch)
{
    RollSpeed speed;
    if (!(vel > 0) || !(frameRate > 0) || !(stretch > 0) || !std::isfinite(vel))
        return speed;
    const double modelRows = vel / frameRate;
    speed.rowsPerFrame = modelRows * stretch;
    speed.smooth = isWhole(modelRows) && isWhole(speed.rowsPerFrame) && std::round(modelRows) >= 1;
    if (speed.smooth)
        return speed;

    // Whole multiples of the smallest smooth step, below and above the speed.
    const int step = smoothStep(stretch);
    const double below = std::floor(modelRows / step);
    if (below >= 1)
        speed.nearest.push_back(smoothSpeed(below * step, frameRate, stretch));
    if (below + 1 <= largestSuggestedRows / step)
        speed.nearest.push_back(smoothSpeed((below + 1) * step, frameRate, stretch));
    return speed;
}

} // namespace quillaby
