#include "motion/MotionPlanner.h"
#include "motion/RollDuration.h"

#include "RecordingPrompter.h"
#include "Rolls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

using Positions = std::vector<std::int32_t>;

// 1920 × 1080 of a 16:9 page at 25 frames a second: 2.25 output rows a model row.
const RollTiming fullHd{25, RowUnit::outputRows(2.25)};

std::set<int> stepsBetween(const Positions &positions, std::size_t from, std::size_t to)
{
    std::set<int> steps;
    for (std::size_t i = from + 1; i < to && i < positions.size(); ++i)
        steps.insert(positions[i] - positions[i - 1]);
    return steps;
}

struct OutputRollCase
{
    const char *name;
    std::vector<Pan> pans;
    int modelHeight;
    Direction direction = Direction::Normal;
    int count;
    Positions first;
    Positions last;
    // The steps of the first constant stretch.
    std::set<int> steps;
};

void PrintTo(const OutputRollCase &c, std::ostream *out)
{
    *out << c.name;
}

class OutputRollTable : public ::testing::TestWithParam<OutputRollCase>
{};

TEST_P(OutputRollTable, PlansInOutputRows)
{
    const OutputRollCase &c = GetParam();
    const RollPlan plan = planRoll(modelWith(c.pans, c.direction), c.modelHeight, fullHd);
    const Positions &p = plan.positions;
    EXPECT_FALSE(plan.stopped);
    EXPECT_EQ(static_cast<int>(p.size()), c.count);
    EXPECT_EQ(Positions(p.begin(), p.begin() + std::min(p.size(), c.first.size())), c.first);
    EXPECT_EQ(Positions(p.end() - std::min(p.size(), c.last.size()), p.end()), c.last);
    ASSERT_FALSE(plan.stretches.empty());
    const ConstantStretch &stretch = plan.stretches.front();
    EXPECT_EQ(stepsBetween(p, static_cast<std::size_t>(stretch.first),
                           static_cast<std::size_t>(stretch.first + stretch.count)),
              c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, OutputRollTable,
    ::testing::Values(
        // From v 100 (row 225) to L + 50 = 1050 (row 2362.5, rounded up to 2363), ramps of a
        // second at 2 rows a frame: the deceleration takes up what rounding left.
        OutputRollCase{"RampsAround2Rows",
                       {{100, 0, 1, 22.222, 1}},
                       1000,
                       Direction::Normal,
                       1094,
                       {225, 225, 225},
                       {2363, 2363, 2363},
                       {2}},
        // Without ramps, 227 rows at 2 a frame: 113 steps of 2 and one closing step of 1.
        OutputRollCase{"ClosingStep",
                       {{0, 0, 0, 22.222, 0}},
                       51,
                       Direction::Normal,
                       114,
                       {2, 4, 6},
                       {224, 226, 227},
                       {2}},
        // Upwards from row 225 to -50 (row -112).
        OutputRollCase{"Reverse",
                       {{100, 0, 0, 22.222, 0}},
                       1000,
                       Direction::Reverse,
                       169,
                       {223, 221},
                       {-109, -111, -112},
                       {-2}},
        // 11.11 px/s are 0.9999 rows a frame: exactly one, however long the roll.
        OutputRollCase{"RoundedSpeed",
                       {{0, 0, 0, 11.11, 0}},
                       4950,
                       Direction::Normal,
                       11250,
                       {1, 2, 3},
                       {11248, 11249, 11250},
                       {1}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OutputRows, AHandOverMovesFromOneWholeSpeedToTheOther)
{
    // 2 rows a frame, slowing for a second into the next pan control's 4 rows; no pause between.
    const RollPlan plan = planRoll(modelWith({{0, 0, 0, 22.222, 1}, {600, 0, 1, 44.444, 0}}), 1500, fullHd);
    ASSERT_EQ(plan.stretches.size(), 2u);
    EXPECT_EQ(plan.stretches[0].step, 2);
    EXPECT_EQ(plan.stretches[1].step, 4);
    const Positions &p = plan.positions;
    EXPECT_TRUE(std::is_sorted(p.begin(), p.end()));
    // The segment ends on the next pan control's row, 600 × 2.25.
    EXPECT_NE(std::find(p.begin(), p.end(), 1350), p.end());
    EXPECT_EQ(p.back(), 3488); // 1550 × 2.25 = 3487.5
    // The steps change by at most a row a frame across the hand-over.
    for (std::size_t i = 2; i < p.size(); ++i)
        EXPECT_LE(std::abs((p[i] - p[i - 1]) - (p[i - 1] - p[i - 2])), 1) << i;
}

TEST(OutputRows, ModelRowsStayAsTheyWere)
{
    // The same roll in model rows and in output rows with ky = 1 and a whole speed.
    const CreditsModel model = modelWith({{100, 0, 1, 100, 1}});
    const RollPlan modelRows = planRoll(model, 1000, {25, RowUnit::modelRows()});
    const RollPlan outputRows = planRoll(model, 1000, {25, RowUnit::outputRows(1)});
    EXPECT_EQ(modelRows.positions, outputRows.positions);
    EXPECT_EQ(modelRows.positions.size(), 262u);
}

TEST(OutputRows, PositionsStayWithinTheRollsEndAndTheList)
{
    // A rest below L + 50 in output rows is left out, as in model rows.
    const RollPlan beyond = planRoll(modelWith({{100, 2, 0, 0, 0}}), 40, fullHd);
    EXPECT_TRUE(beyond.positions.empty());
    // At most 30000 positions.
    const RollPlan capped = planRoll(modelWith({{0, 0, 0, 11.111, 0}}), 20000, fullHd);
    EXPECT_EQ(capped.positions.size(), static_cast<std::size_t>(MotionPlanner::maxPositions));
}

TEST(OutputRows, ProgressCountsOutputRows)
{
    const CreditsModel model = modelWith({{100, 0, 1, 22.222, 1}});
    RecordingPrompter prompter;
    RecordingProgress progress;
    MotionPlanner planner(model, prompter, RowUnit::outputRows(2.25));
    ASSERT_TRUE(planner.plan(25, 2.25, 1000, progress));
    // Row 225 of 2250.
    EXPECT_EQ(progress.percents.front(), 10);
    EXPECT_EQ(progress.percents.back(), 100);
}

} // namespace
