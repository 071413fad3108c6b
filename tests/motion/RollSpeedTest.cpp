#include "motion/RollSpeed.h"
#include "motion/MotionPlanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace quillaby;

namespace {

constexpr double pal = 25;
constexpr double ntsc = 29.97;
constexpr double widePal = 1.2;
constexpr double squeezedNtsc = 5.0 / 6.0;

struct SpeedCase
{
    double frameRate;
    double stretch;
    double vel;
    double rowsPerFrame;
    bool smooth;
    std::vector<SmoothSpeed> nearest;
};

TEST(RollSpeed, RowsPerFrameAndTheNearestSmoothSpeeds)
{
    const SpeedCase cases[] = {
        // s = 1: whole rows per frame are enough.
        {pal, 1, 75, 3, true, {}},
        {pal, 1, 70, 2.8, false, {{50, 2}, {75, 3}}},
        {pal, 1, 74.9, 2.996, true, {}},
        {pal, 1, 10, 0.4, false, {{25, 1}}},
        {ntsc, 1, 89.91, 3, true, {}},
        {ntsc, 1, 100, 100 / ntsc, false, {{89.91, 3}, {119.88, 4}}},
        {ntsc, 1, 30, 30 / ntsc, true, {}},
        // s = 1.2: 62.5 px/s is 3 output rows but 2.5 model rows a frame, which judders.
        {pal, widePal, 62.5, 3, false, {{125, 6}}},
        {pal, widePal, 125, 6, true, {}},
        {pal, widePal, 300, 14.4, false, {{250, 12}, {375, 18}}},
        {ntsc, widePal, 100, 100 * widePal / ntsc, false, {{149.85, 6}}},
        // s = 5/6: model rows come in sixes.
        {ntsc, squeezedNtsc, 100, 100 * squeezedNtsc / ntsc, false, {{179.82, 5}}},
        {ntsc, squeezedNtsc, 179.82, 5, true, {}},
        {ntsc, squeezedNtsc, 400, 400 * squeezedNtsc / ntsc, false, {{359.64, 10}, {539.46, 15}}},
        {pal, squeezedNtsc, 90, 3, false, {{150, 5}}},
        // A pan control that only rests.
        {pal, 1, 0, 0, true, {}},
        {ntsc, widePal, -20, 0, true, {}},
    };
    for (const SpeedCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.vel << " px/s at " << c.frameRate << " fps, s = " << c.stretch);
        const RollSpeed speed = rollSpeed(c.vel, c.frameRate, c.stretch);
        EXPECT_NEAR(speed.rowsPerFrame, c.rowsPerFrame, 1e-9);
        EXPECT_EQ(speed.smooth, c.smooth);
        ASSERT_EQ(speed.nearest.size(), c.nearest.size());
        for (std::size_t i = 0; i < c.nearest.size(); ++i) {
            EXPECT_NEAR(speed.nearest[i].vel, c.nearest[i].vel, 1e-9);
            EXPECT_EQ(speed.nearest[i].rowsPerFrame, c.nearest[i].rowsPerFrame);
        }
    }
}

// The steps, in output rows, between the frames of a constant roll from row `from`, as the
// planner stores its positions and an output cuts its frames (compositionRow).
std::set<int> outputSteps(double vel, double frameRate, double stretch, int from)
{
    std::set<int> steps;
    double y = from;
    int row = compositionRow(from, stretch);
    for (int frame = 0; frame < 300; ++frame) {
        y += vel / frameRate;
        const int next = compositionRow(static_cast<std::int32_t>(std::floor(y + 0.5)), stretch);
        steps.insert(next - row);
        row = next;
    }
    return steps;
}

// Against the frames themselves, from any starting row: the speeds the guard calls smooth, or
// offers, move every frame by the same rows. With s = 1 every other speed judders; with
// another stretch some do only from some rows, and the guard does not count on those.
TEST(RollSpeed, SmoothIsWhatTheFramesShow)
{
    for (const double frameRate : {pal, ntsc, 23.976}) {
        for (const double stretch : {1.0, widePal, squeezedNtsc}) {
            for (double vel = 5; vel <= 400; vel += 2.5) {
                SCOPED_TRACE(testing::Message()
                             << vel << " px/s at " << frameRate << " fps, s = " << stretch);
                const RollSpeed speed = rollSpeed(vel, frameRate, stretch);
                const double modelRows = vel / frameRate;
                const bool exactlyWhole = modelRows == std::round(modelRows) &&
                                          speed.rowsPerFrame == std::round(speed.rowsPerFrame);
                for (const int from : {0, 1, 2, 3, 7}) {
                    if (exactlyWhole) {
                        EXPECT_EQ(outputSteps(vel, frameRate, stretch, from).size(), 1u) << "from " << from;
                    }
                    if (!speed.smooth && stretch == 1) {
                        EXPECT_GE(outputSteps(vel, frameRate, stretch, from).size(), 2u) << "from " << from;
                    }
                    for (const SmoothSpeed &offered : speed.nearest) {
                        EXPECT_EQ(outputSteps(offered.vel, frameRate, stretch, from),
                                  std::set<int>{offered.rowsPerFrame})
                            << offered.vel << " px/s from " << from;
                    }
                }
                EXPECT_EQ(speed.smooth, std::abs(modelRows - std::round(modelRows)) <= wholeRowsTolerance &&
                                            std::abs(speed.rowsPerFrame - std::round(speed.rowsPerFrame)) <=
                                                wholeRowsTolerance);
            }
        }
    }
}

} // namespace
