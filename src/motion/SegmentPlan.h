#pragma once

#include "RowUnit.h"

#include "model/Records.h"

#include <cstdint>

namespace quillaby {

// The plan of one segment of the roll: how the view rests at startV, speeds up,
// rolls and slows down into endV. Rows are those of the planner's unit (RowUnit.h);
// velocities are in rows per frame; lengths are whole numbers of rows held in
// doubles, as the arithmetic needs them.
struct SegmentPlan
{
    std::int32_t startV = 0;
    std::int32_t endV = 0;
    double startVel = 0;
    double endVel = 0;
    // The pan control's own rolling velocity (u); 0 or less when it only rests.
    double velocity = 0;
    std::int32_t pauseFrames = 0;
    std::int32_t accFrames = 0;
    double accLength = 0;
    // -1 when the pan control has no velocity.
    std::int32_t velFrames = -1;
    double velLength = 0;
    std::int32_t decFrames = 0;
    double decLength = 0;
    // Acceleration and deceleration need more than the distance to endV.
    bool exceedsRange = false;

    bool moves() const { return velFrames >= 0; }
};

// x0 + (x1 - x0) * t.
double interpolate(double x0, double x1, double t);

// The per-frame velocity change that makes numFrames frames, starting at
// startVel, cover length pixels: the steps startVel + (i - 0.5) * unit for
// i = 1..numFrames add up to length. 0 for no frames.
double AccUnit(double length, double startVel, std::int32_t numFrames);

// Plans the segment that starts at pan control p, entered at startVel. next is
// the following pan control in visiting order, or null for the last one, whose
// segment runs to finalTarget and comes to rest there. Rows and velocities in the unit's rows.
SegmentPlan planSegment(const PanControl &p, const PanControl *next, double startVel, double framerate,
                        std::int32_t finalTarget, const RowUnit &unit = RowUnit::modelRows());

} // namespace quillaby
