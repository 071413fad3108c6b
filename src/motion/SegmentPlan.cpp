#include "SegmentPlan.h"

#include "Saturate.h"

#include <cmath>

namespace quillaby {

namespace {

// Velocity (rows per frame) aimed at where the segment meets the next one.
double handOverVelocity(const PanControl &p, const PanControl *next, double u, double framerate,
                        const RowUnit &unit)
{
    if (next == nullptr || next->pause > 0)
        return 0;
    if (p.dec > 0 && u > 0)
        return interpolate(u, unit.perFrame(next->vel, framerate), p.dec / (p.dec + next->acc));
    return u;
}

// Frames of the acceleration and deceleration phases, with the pixels they are planned to cover.
void planRamps(SegmentPlan &plan, const PanControl &p, double framerate)
{
    const double u = plan.velocity;
    plan.accFrames = saturatedInt32(std::floor(framerate * p.acc));
    if (plan.accFrames > 0)
        plan.accLength = std::floor((plan.startVel + u) / 2 * plan.accFrames + 0.5);
    plan.decFrames = saturatedInt32(std::floor(framerate * p.dec));
    if (plan.decFrames > 0)
        plan.decLength = std::floor((u + plan.endVel) / 2 * plan.decFrames + 0.5);
}

// The constant phase takes what the ramps leave of the distance, in whole frames.
void planConstantPhase(SegmentPlan &plan)
{
    const double u = plan.velocity;
    const double distance = std::abs(static_cast<double>(plan.endV) - plan.startV);
    const double frames = std::floor((distance - plan.accLength - plan.decLength) / u);
    // NaN (from infinite values in a project file) cannot be planned either.
    if (!(frames >= 0)) {
        plan.exceedsRange = true;
        plan.velFrames = saturatedInt32(frames);
        return;
    }
    plan.velFrames = saturatedInt32(frames);
    plan.velLength = std::floor(plan.velFrames * u + 0.5);
}

} // namespace

double interpolate(double x0, double x1, double t)
{
    return x0 + (x1 - x0) * t;
}

double AccUnit(double length, double startVel, std::int32_t numFrames)
{
    if (numFrames <= 0)
        return 0;
    // The sum of (i - 0.5) for i = 1..numFrames. Summed one by one every partial
    // sum is a multiple of 0.5 and exact for any count below 2^26, so the closed
    // form gives the same double without a loop over the frames.
    const double halfSteps = static_cast<double>(numFrames) * numFrames / 2;
    return (length - startVel * numFrames) / halfSteps;
}

SegmentPlan planSegment(const PanControl &p, const PanControl *next, double startVel, double framerate,
                        std::int32_t finalTarget, const RowUnit &unit)
{
    SegmentPlan plan;
    plan.startV = unit.row(p.v);
    plan.endV = next != nullptr ? unit.row(next->v) : finalTarget;
    plan.startVel = startVel;
    plan.pauseFrames = saturatedInt32(std::floor(framerate * p.pause + 0.5));
    plan.velocity = unit.perFrame(p.vel, framerate);
    plan.endVel = handOverVelocity(p, next, plan.velocity, framerate, unit);
    if (plan.velocity > 0) {
        planRamps(plan, p, framerate);
        planConstantPhase(plan);
    }
    return plan;
}

} // namespace quillaby
