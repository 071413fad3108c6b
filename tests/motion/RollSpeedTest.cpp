#include "motion/RollSpeed.h"

#include "Rolls.h"

#include "motion/RollDuration.h"

#include <gtest/gtest.h>

#include <set>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

// The deliveries of the cases: frames a second and output rows per model row (ky).
const RollTiming fullHd25{25, RowUnit::outputRows(1080.0 / 480)};
const RollTiming hd2997{29.97, RowUnit::outputRows(720.0 / 480)};
const RollTiming uhd23976{23.976, RowUnit::outputRows(2160.0 / 480)};
const RollTiming widePalDvd{25, RowUnit::outputRows(576.0 / 480)};
const RollTiming squeezedNtscDvd{29.97, RowUnit::outputRows(480.0 / 576)};

struct SpeedCase
{
    const char *what;
    RollTiming timing;
    double vel;
    double rowsPerFrame;
    bool smooth;
    std::vector<SmoothSpeed> nearest;
};

TEST(RollSpeed, RowsPerFrameAndTheNearestSmoothSpeeds)
{
    const SpeedCase cases[] = {
        {"1080p25, 6.3 rows", fullHd25, 70, 6.3, false, {{66.667, 6}, {77.778, 7}}},
        {"1080p25, 2 rows as the box shows them", fullHd25, 22.222, 1.99998, true, {}},
        {"1080p25, within a hundredth of a row", fullHd25, 11.1, 0.999, true, {}},
        {"1080p25, below one row", fullHd25, 10, 0.9, false, {{11.111, 1}}},
        {"720p29.97, 5 rows", hd2997, 100, 100 * 1.5 / 29.97, true, {}},
        {"720p29.97", hd2997, 90, 90 * 1.5 / 29.97, false, {{79.92, 4}, {99.9, 5}}},
        {"4K 23.976, 1 row", uhd23976, 5.328, 5.328 * 4.5 / 23.976, true, {}},
        // At DVD size the frames are planned in their own rows too: 62.5 px/s at PAL 16:9
        // are 3 rows, however many model rows that makes.
        {"PAL 16:9 DVD, 3 rows", widePalDvd, 62.5, 3, true, {}},
        {"PAL 16:9 DVD", widePalDvd, 70, 3.36, false, {{62.5, 3}, {83.333, 4}}},
        {"NTSC 4:3 DVD", squeezedNtscDvd, 100, 100 * (5.0 / 6) / 29.97, false, {{71.928, 2}, {107.892, 3}}},
        {"only rests", fullHd25, 0, 0, true, {}},
        {"a negative speed rests", widePalDvd, -20, 0, true, {}},
    };
    for (const SpeedCase &c : cases) {
        SCOPED_TRACE(c.what);
        const RollSpeed speed = rollSpeed(c.vel, c.timing);
        EXPECT_NEAR(speed.rowsPerFrame, c.rowsPerFrame, 1e-9);
        EXPECT_EQ(speed.smooth, c.smooth);
        ASSERT_EQ(speed.nearest.size(), c.nearest.size());
        for (std::size_t i = 0; i < c.nearest.size(); ++i) {
            EXPECT_DOUBLE_EQ(speed.nearest[i].vel, c.nearest[i].vel);
            EXPECT_EQ(speed.nearest[i].rowsPerFrame, c.nearest[i].rowsPerFrame);
        }
    }
}

TEST(RollSpeed, SmoothSpeedsAtEveryWholeNumberOfRows)
{
    const std::vector<SmoothSpeed> speeds = smoothSpeeds(4, fullHd25);
    ASSERT_EQ(speeds.size(), 4u);
    const double expected[] = {11.111, 22.222, 33.333, 44.444};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(speeds[static_cast<std::size_t>(i)].vel, expected[i]);
        EXPECT_EQ(speeds[static_cast<std::size_t>(i)].rowsPerFrame, i + 1);
    }
}

// The steps between the frames of the constant stretch of a roll from row 100 to well
// past 4000 rows, as the planner plans it in the delivery's rows.
std::set<int> constantSteps(double vel, const RollTiming &timing)
{
    const RollPlan plan = planRoll(modelWith({{100, 0, 0, vel, 0}}), 4000, timing);
    EXPECT_EQ(plan.stretches.size(), 1u);
    std::set<int> steps;
    if (plan.stretches.empty())
        return steps;
    const ConstantStretch &stretch = plan.stretches.front();
    for (std::int32_t i = stretch.first + 1; i < stretch.first + stretch.count; ++i)
        steps.insert(plan.positions[static_cast<std::size_t>(i)] -
                     plan.positions[static_cast<std::size_t>(i - 1)]);
    return steps;
}

// Against the plan: every speed the guard calls smooth, or offers, moves every frame of a
// long constant stretch by the same whole rows; the others do not.
TEST(RollSpeed, SmoothIsWhatThePlanMoves)
{
    for (const RollTiming &timing : {fullHd25, hd2997, uhd23976, widePalDvd, squeezedNtscDvd}) {
        for (double vel = 5; vel <= 300; vel += 7.3) {
            SCOPED_TRACE(::testing::Message()
                         << vel << " px/s at " << timing.framerate << " fps, ky " << timing.unit.perModelRow);
            const RollSpeed speed = rollSpeed(vel, timing);
            const std::set<int> steps = constantSteps(vel, timing);
            if (speed.smooth) {
                EXPECT_EQ(steps, std::set<int>{static_cast<int>(std::lround(speed.rowsPerFrame))});
            } else {
                EXPECT_GE(steps.size(), 2u);
            }
            for (const SmoothSpeed &offered : speed.nearest)
                EXPECT_EQ(constantSteps(offered.vel, timing), std::set<int>{offered.rowsPerFrame})
                    << offered.vel;
        }
    }
}

TEST(RollSpeed, RoundedAsTheBoxesShowThem)
{
    EXPECT_DOUBLE_EQ(roundedSpeed(11.1111111), 11.111);
    EXPECT_DOUBLE_EQ(roundedSpeed(55.5555), 55.556);
    EXPECT_DOUBLE_EQ(roundedSeconds(1.23456), 1.235);
    EXPECT_DOUBLE_EQ(roundedSeconds(2), 2);
}

} // namespace
