/*
 * Tests MotionPlanner, which turns a model's pan controls into one scroll position per frame. A
 * parameterised table plans whole rolls through planInto and checks the count, the leading and
 * trailing positions, a window in between, and the single warning expected when a pan control's
 * ramps do not fit. The Planner fixture keeps model, prompter, progress and planner together, so a
 * test can set exportMode and simStartPosition before plan. It covers simulation starts, positions
 * past the roll's end, the 30000-position cap, stretch, reruns and progress reports.
 * compositionRow is checked last for stretching and for rounding halves up.
 */
#include "motion/MotionPlanner.h"

#include "QtPrinters.h"
#include "RecordingPrompter.h"
#include "Rolls.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

using Positions = std::vector<std::int32_t>;

// The one warning the table expects wherever pan control 100 has ramps longer than its room.
const QString rangeWarning100 = QStringLiteral(
    "The acceleration and/or deceleration values of pan control '100' exceed the available range of that "
    "pan control. The frames generation is therefore interrupted.");

// A whole roll: the pan controls, what the planner is given, and what it must produce.
struct RollCase
{
    // The test name, which is also the text gtest prints for the case.
    const char *name;
    std::vector<Pan> pans;
    int modelHeight;
    // Frames a second; velocities are pixels a second, so 100 at 25 frames moves 4 rows a frame.
    double framerate = 25;
    Direction direction = Direction::Normal;
    // What plan() must return; false when a pan control's ramps do not fit.
    bool planned = true;
    // The number of positions expected, which are kept even when planning fails.
    int count = 0;
    Positions first = {};  // the leading positions
    Positions last = {};   // the trailing positions
    int at = 0;            // where `around` begins
    Positions around = {}; // positions from index `at` on
    QString warning = {};  // the one message expected, if any
};

void PrintTo(const RollCase &c, std::ostream *out)
{
    *out << c.name;
}

// What planInto leaves for the checks: plan's result, the positions and every message raised.
struct PlannedRoll
{
    bool planned;
    Positions positions;
    RecordingPrompter prompter;
};

// Plans with a stretch of 1 and a progress that records nothing; the model lives only inside the
// call, so the positions are taken before it ends.
void planInto(PlannedRoll &roll, const std::vector<Pan> &pans, Direction direction, double framerate,
              int modelHeight)
{
    const CreditsModel model = modelWith(pans, direction);
    // The planner reports to roll.prompter, so its messages stay available after the call.
    MotionPlanner planner(model, roll.prompter);
    SilentProgress progress;
    roll.planned = planner.plan(framerate, 1, modelHeight, progress);
    roll.positions = planner.framePositions();
    // positionCount must agree with the list.
    EXPECT_EQ(planner.positionCount(), static_cast<std::int32_t>(roll.positions.size()));
}

// Clamps both ends, so a case that expects more positions than were planned compares against a
// shorter list: with 5 positions, from 3 and count 4 give the last 2.
Positions slice(const Positions &positions, std::size_t from, std::size_t count)
{
    from = std::min(from, positions.size());
    count = std::min(count, positions.size() - from);
    return Positions(positions.begin() + from, positions.begin() + from + count);
}

class RollTable : public ::testing::TestWithParam<RollCase>
{};

TEST_P(RollTable, PlansPositions)
{
    const RollCase &c = GetParam();
    PlannedRoll roll;
    planInto(roll, c.pans, c.direction, c.framerate, c.modelHeight);
    const Positions &p = roll.positions;

    EXPECT_EQ(roll.planned, c.planned);
    EXPECT_EQ(static_cast<int>(p.size()), c.count);
    EXPECT_EQ(slice(p, 0, c.first.size()), c.first);
    // The trailing window starts at size minus the expected count, or at 0, so a short list is
    // compared whole.
    EXPECT_EQ(slice(p, p.size() - std::min(p.size(), c.last.size()), c.last.size()), c.last);
    EXPECT_EQ(slice(p, c.at, c.around.size()), c.around);
    // Without an expected warning, nothing may be raised at all; with one, there must be exactly
    // one plain warning, not a question.
    if (c.warning.isEmpty()) {
        EXPECT_TRUE(roll.prompter.empty());
    } else {
        // Asserted first, so entries()[0] is read only when exactly one entry exists.
        ASSERT_EQ(roll.prompter.entries().size(), 1u);
        EXPECT_EQ(roll.prompter.entries()[0].text, c.warning);
        EXPECT_EQ(roll.prompter.entries()[0].icon, MessageIcon::Warning);
        EXPECT_FALSE(roll.prompter.entries()[0].isQuestion);
    }
}

// A pan control at v 100 with no pause and 1 s ramps on either side of 100 pixels a second.
const Pan single{100, 0, 1, 100, 1};

// Pans read v, pause, acc, vel, dec and an optional hidden flag, with times in seconds; a roll
// runs to the model height plus 50, or to −50 in reverse, so Single25 ends at 1050 and
// SingleReverse at −50. CappedAt30000 keeps exactly maxPositions positions of its 1300 s rest at 0
// and still warns about the pan control at 100.
INSTANTIATE_TEST_SUITE_P(Rolls, RollTable,
                         ::testing::Values(
                             // 10.48 seconds from 100 to the final target 1050.
                             RollCase{.name = "Single25",
                                      .pans = {single},
                                      .modelHeight = 1000,
                                      .count = 262,
                                      .first = {100, 100, 101, 101, 102, 103, 104, 105, 106, 108},
                                      .last = {1047, 1048, 1049, 1049, 1050, 1050}},
                             RollCase{.name = "Single2997",
                                      .pans = {single},
                                      .modelHeight = 1000,
                                      .framerate = 29.97,
                                      .count = 313,
                                      .last = {1050}},
                             RollCase{.name = "Single23976",
                                      .pans = {single},
                                      .modelHeight = 1000,
                                      .framerate = 23.976,
                                      .count = 250,
                                      .last = {1050}},
                             RollCase{.name = "SingleReverse",
                                      .pans = {single},
                                      .modelHeight = 1000,
                                      .direction = Direction::Reverse,
                                      .count = 62,
                                      .first = {100, 100, 99, 99, 98},
                                      .last = {-49, -49, -50, -50}},
                             // A hands over to B at 6 pixels per frame, half way between their velocities.
                             RollCase{.name = "HandOver",
                                      .pans = {{0, 2, 1, 100, 0.5}, {600, 0, 0.5, 200, 1}},
                                      .modelHeight = 1500,
                                      .count = 341,
                                      .first = Positions(50, 0),
                                      .last = {1550},
                                      .at = 206,
                                      .around = {588, 594, 600, 606, 612}},
                             // B pauses, so A comes to rest on 600 and B's 25 pause frames stay there.
                             RollCase{.name = "HandOverIntoPause",
                                      .pans = {{0, 2, 1, 100, 0.5}, {600, 1, 0.5, 200, 1}},
                                      .modelHeight = 1500,
                                      .count = 50 + 25 + 131 + 12 + 25 + 12 + 100 + 25,
                                      .at = 215,
                                      .around = {599, 600, 600, 600}},
                             // A pan control without velocity rests; the next position is B's first step.
                             RollCase{.name = "PauseOnly",
                                      .pans = {{100, 3, 0, 0, 0}, {300, 0, 0, 100, 0}},
                                      .modelHeight = 1000,
                                      .count = 75 + 187,
                                      .first = Positions(75, 100),
                                      .last = {1046, 1050},
                                      .at = 74,
                                      .around = {100, 304, 308}},
                             RollCase{.name = "LastOnlyPauses",
                                      .pans = {{0, 0, 0, 100, 0}, {200, 2, 0, 0, 0}},
                                      .modelHeight = 1000,
                                      .count = 50 + 50,
                                      .first = {4, 8},
                                      .last = {200, 200}},
                             RollCase{.name = "NoRamps",
                                      .pans = {{0, 0, 0, 100, 0}},
                                      .modelHeight = 450,
                                      .count = 125,
                                      .first = {4, 8, 12},
                                      .last = {492, 496, 500}},
                             RollCase{.name = "RangeExceeded",
                                      .pans = {{100, 0, 2, 100, 2}},
                                      .modelHeight = 100,
                                      .planned = false,
                                      .count = 0,
                                      .warning = rangeWarning100},
                             // The segments before the one that does not fit keep their positions.
                             RollCase{.name = "RangeExceededKeepsEarlier",
                                      .pans = {{0, 1, 0, 0, 0}, {100, 0, 2, 100, 2}},
                                      .modelHeight = 100,
                                      .planned = false,
                                      .count = 25,
                                      .first = Positions(25, 0),
                                      .warning = rangeWarning100},
                             RollCase{.name = "AllHidden",
                                      .pans = {{0, 2, 0, 100, 0, true}, {300, 1, 0, 100, 0, true}},
                                      .modelHeight = 1000,
                                      .count = 0},
                             // Hidden pan controls neither start a segment nor end one.
                             RollCase{.name = "HiddenSkipped",
                                      .pans = {{0, 0, 0, 100, 0, true},
                                               {100, 0, 0, 100, 0},
                                               {300, 5, 0, 25, 0, true},
                                               {500, 0, 0, 200, 0}},
                                      .modelHeight = 1000,
                                      .count = 100 + 68,
                                      .first = {104, 108},
                                      .last = {1042, 1050},
                                      .at = 98,
                                      .around = {496, 500, 508}},
                             RollCase{.name = "HiddenSkippedReverse",
                                      .pans = {{0, 0, 0, 100, 0, true},
                                               {100, 0, 0, 100, 0},
                                               {300, 5, 0, 25, 0, true},
                                               {500, 0, 0, 200, 0}},
                                      .modelHeight = 1000,
                                      .direction = Direction::Reverse,
                                      .count = 50 + 37,
                                      .first = {492, 484},
                                      .last = {-46, -50},
                                      .at = 49,
                                      .around = {100, 96}},
                             // Positions beyond 30000 are dropped, and later segments are still planned.
                             RollCase{.name = "CappedAt30000",
                                      .pans = {{0, 1300, 0, 100, 0}, {100, 0, 2, 100, 2}},
                                      .modelHeight = 100,
                                      .planned = false,
                                      .count = MotionPlanner::maxPositions,
                                      .last = {0},
                                      .warning = rangeWarning100}),
                         [](const auto &info) { return std::string(info.param.name); });

// Plans one roll with a planner the test can set up first.
class Planner : public ::testing::Test
{
protected:
    // Rebuilds the model in place; the planner keeps working on the same member.
    void use(const std::vector<Pan> &pans, Direction direction = Direction::Normal)
    {
        model = modelWith(pans, direction);
    }
    // Always plans at 25 frames a second.
    bool plan(int modelHeight, double vStretchValue = 1)
    {
        return planner.plan(25, vStretchValue, modelHeight, progress);
    }
    Positions positions() const { return planner.framePositions(); }

    CreditsModel model;
    RecordingPrompter prompter;
    RecordingProgress progress;
    // Declared after model, prompter and progress, so these exist when the planner is built on
    // them.
    MotionPlanner planner{model, prompter};
};

// The positions from the first one for which keep holds.
Positions from(const Positions &positions, auto keep)
{
    // The tail from the first match on, or an empty list when nothing matches.
    return Positions(std::find_if(positions.begin(), positions.end(), keep), positions.end());
}

TEST_F(Planner, SimulationKeepsPositionsFromItsStart)
{
    use({single});
    // The full roll serves as the reference.
    ASSERT_TRUE(plan(1000));
    const Positions whole = positions();

    // Outside export, positions before the first one at or past simStartPosition are dropped; the
    // rest equal the full roll's tail, so starting later does not shift later frames.
    planner.exportMode = false;
    planner.simStartPosition = 500;
    ASSERT_TRUE(plan(1000));
    EXPECT_EQ(positions(), from(whole, [](int v) { return v >= 500; }));
    EXPECT_GE(positions().front(), 500);
    EXPECT_LT(positions().size(), whole.size());

    // The export ignores the start position.
    planner.exportMode = true;
    ASSERT_TRUE(plan(1000));
    EXPECT_EQ(positions(), whole);
}

TEST_F(Planner, ReverseSimulationKeepsPositionsAboveItsStart)
{
    use({single}, Direction::Reverse);
    ASSERT_TRUE(plan(1000));
    const Positions whole = positions();

    planner.exportMode = false;
    // In reverse the rows fall, so the kept positions start at the first one at or below 60.
    planner.simStartPosition = 60;
    ASSERT_TRUE(plan(1000));
    EXPECT_EQ(positions(), from(whole, [](int v) { return v <= 60; }));
    EXPECT_LE(positions().front(), 60);
    EXPECT_LT(positions().size(), whole.size());
}

TEST_F(Planner, SimulationBelowARestingEndHasNothingToPlay)
{
    // The last pan control only rests, so the roll ends at its 200.
    use({{0, 0, 0, 100, 0}, {200, 2, 0, 0, 0}});
    planner.exportMode = false;
    // The start lies past the resting end at 200, so no position is left, yet plan still reports
    // success.
    planner.simStartPosition = 300;
    EXPECT_TRUE(plan(1000));
    EXPECT_EQ(planner.positionCount(), 0);
}

TEST_F(Planner, PositionsBeyondTheRollEndAreDiscarded)
{
    // A model height older than the pan control: its rest lies beyond L + 50.
    use({{100, 2, 0, 0, 0}});
    // The roll ends at L + 50: at 90 for height 40, before the rest at 100, so its frames are
    // dropped; for height 50 it ends at 100, and all 50 frames of the 2 s rest stay.
    EXPECT_TRUE(plan(40));
    EXPECT_EQ(planner.positionCount(), 0);
    EXPECT_TRUE(plan(50));
    EXPECT_EQ(planner.positionCount(), 50);
}

TEST_F(Planner, DecelerationWithoutConstantFramesStartsAtTheOwnVelocity)
{
    // 52 rows to go at 4 pixels per frame: the deceleration alone (50 planned rows) fills them.
    use({{100, 0, 0, 100, 1}});
    // The roll ends at 102 + 50 = 152; a 1 s deceleration from 4 rows a frame covers 50 rows in 25
    // frames, so no constant frames remain and the first step is already the full 4, to 104.
    ASSERT_TRUE(plan(102));
    const Positions p = positions();
    ASSERT_EQ(p.size(), 25u);
    EXPECT_EQ(p.front(), 104);
    EXPECT_EQ(p.back(), 152);
    // No step goes backwards.
    EXPECT_TRUE(std::is_sorted(p.begin(), p.end()));
}

TEST_F(Planner, StretchDoesNotChangePositions)
{
    use({single});
    // Stretch values of 1.2 and 5/6 leave the list unchanged.
    ASSERT_TRUE(plan(1000, 1));
    const Positions unstretched = positions();
    ASSERT_TRUE(plan(1000, 1.2));
    EXPECT_EQ(positions(), unstretched);
    ASSERT_TRUE(plan(1000, 5.0 / 6.0));
    EXPECT_EQ(positions(), unstretched);
}

TEST_F(Planner, EachRunStartsAFreshList)
{
    // A lone 2 s rest: 50 positions.
    use({{0, 2, 0, 0, 0}});
    ASSERT_TRUE(plan(1000));
    ASSERT_TRUE(plan(1000));
    // A second run replaces the list instead of adding to it, so the count stays 50 rather than
    // 100.
    EXPECT_EQ(planner.positionCount(), 50);
}

TEST_F(Planner, ProgressGrowsToTheEndOfTheRoll)
{
    use({single});
    ASSERT_TRUE(plan(1000));
    ASSERT_FALSE(progress.percents.empty());
    // The first position is row 100 of 1000; the roll runs on past L, which shows as full.
    EXPECT_EQ(progress.percents.front(), 10);
    EXPECT_EQ(progress.percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.end()));
    // No percent is reported twice in a row.
    EXPECT_EQ(std::adjacent_find(progress.percents.begin(), progress.percents.end()),
              progress.percents.end());
    // One responsive call for each position.
    EXPECT_EQ(progress.responsiveCalls, planner.positionCount());
}

TEST_F(Planner, ReverseProgressCountsFromTheBottom)
{
    use({single}, Direction::Reverse);
    ASSERT_TRUE(plan(1000));
    // Counted from the bottom of a 1000-row model, the first position, row 100, is 900 rows along:
    // 90%.
    EXPECT_EQ(progress.percents.front(), 90);
    EXPECT_EQ(progress.percents.back(), 100);
}

TEST_F(Planner, ProgressWithoutContentIsFull)
{
    use({{0, 1, 0, 0, 0}});
    ASSERT_TRUE(plan(0));
    // With a model height of 0, a single full report is made.
    EXPECT_EQ(progress.percents, std::vector<int>{100});
}

TEST_F(Planner, AFullListEndsEveryPhase)
{
    // A million seconds of rest, then millions of frames of a crawl: nothing past the
    // 30000th position is even visited, yet the last pan control is still checked.
    use({{0, 1e6, 0, 0, 0}, {100, 0, 0, 0.001, 0}, {200, 0, 2, 100, 2}});
    // The range warning for the last pan control still comes, though its frames are never reached,
    // and plan returns false.
    EXPECT_FALSE(plan(200));
    EXPECT_EQ(prompter.entries().size(), 1u);
    // The list stops at exactly maxPositions.
    EXPECT_EQ(planner.positionCount(), MotionPlanner::maxPositions);
    EXPECT_EQ(progress.responsiveCalls, MotionPlanner::maxPositions + 1);
}

TEST_F(Planner, ARestBeforeTheSimulationStartIsSkippedAtOnce)
{
    // The first pan control only rests; the second moves at 4 rows a frame from 100.
    use({{0, 1e300, 0, 0, 0}, {100, 0, 0, 100, 0}});
    planner.exportMode = false;
    planner.simStartPosition = 50;
    // The rest at 0 lasts 1e300 s, far beyond any frame count, so it is passed over whole before
    // the start rather than stepped through.
    EXPECT_TRUE(plan(1000));
    // The rest at 0 lies before the start; the roll from 100 takes 237 steps to 1050.
    EXPECT_EQ(positions().front(), 104);
    EXPECT_EQ(progress.responsiveCalls, 1 + 237);
}

TEST(CompositionRow, StretchesAndRoundsHalvesUp)
{
    struct Case
    {
        std::int32_t position;
        double stretch;
        std::int32_t row;
    };
    // Each row is position times stretch with halves rounded toward plus infinity: 5 × 1.1 = 5.5
    // gives 6, −3 × 0.5 = −1.5 gives −1, and 100 × 5/6 = 83.3 gives 83.
    const Case cases[] = {{100, 1, 100}, {100, 1.2, 120},   {100, 5.0 / 6.0, 83},
                          {5, 1.1, 6},   {-1, 1.2, -1},     {-50, 1.2, -60},
                          {-3, 0.5, -1}, {1050, 1.2, 1260}, {30000, 5.0 / 6.0, 25000}};
    for (const Case &c : cases)
        EXPECT_EQ(compositionRow(c.position, c.stretch), c.row) << c.position << " x " << c.stretch;
}

} // namespace
