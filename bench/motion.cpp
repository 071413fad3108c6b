#include "model/CreditsModel.h"
#include "motion/MotionPlanner.h"
#include "motion/PlanningProgress.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace quillaby;

namespace {

class NoPrompts : public Prompter
{
public:
    void tell(const Message &) override { std::abort(); }
    Answer ask(const Question &) override { std::abort(); }
};

PanControl pan(int v, double pause, double acc, double vel, double dec)
{
    PanControl record;
    record.v = static_cast<std::int16_t>(v);
    record.pause = pause;
    record.acc = acc;
    record.vel = vel;
    record.dec = dec;
    return record;
}

// One slow roll over 30000 rows at 25 pixels per second: 30000 positions at 25 frames per second.
CreditsModel oneLongRoll()
{
    CreditsModel model;
    model.panControls.store(1, pan(0, 0, 2, 25, 2));
    return model;
}

// 100 pan controls 300 rows apart, each resting, speeding up and handing over
// to the next; the roll is longer than the list, so the cap is reached.
CreditsModel hundredSegments()
{
    CreditsModel model;
    for (int slot = 1; slot <= 100; ++slot)
        model.panControls.store(slot, pan(slot * 300, slot % 3 == 0 ? 2 : 0, 1, 15 + slot % 7 * 5, 1.5));
    return model;
}

void planRoll(benchmark::State &state, const CreditsModel &model, int modelHeight,
              RowUnit unit = RowUnit::modelRows())
{
    NoPrompts prompter;
    SilentProgress progress;
    MotionPlanner planner(model, prompter, unit);
    for (auto _ : state)
        benchmark::DoNotOptimize(planner.plan(25, unit.perModelRow, modelHeight, progress));
    state.counters["positions"] = planner.positionCount();
}

// The frames of a 16:9 page at 3840 x 2160: 4.5 output rows a model row.
const RowUnit uhdRows = RowUnit::outputRows(2160.0 / 480);

void planOneLongRoll(benchmark::State &state)
{
    planRoll(state, oneLongRoll(), 29950);
}
BENCHMARK(planOneLongRoll)->Unit(benchmark::kMicrosecond);

void planHundredSegments(benchmark::State &state)
{
    planRoll(state, hundredSegments(), 30300);
}
BENCHMARK(planHundredSegments)->Unit(benchmark::kMicrosecond);

// The longest rolls planned in the output rows of 3840 x 2160: 30000 positions each.
void planOneLongRollAt4k(benchmark::State &state)
{
    planRoll(state, oneLongRoll(), 29950, uhdRows);
}
BENCHMARK(planOneLongRollAt4k)->Unit(benchmark::kMicrosecond);

void planHundredSegmentsAt4k(benchmark::State &state)
{
    planRoll(state, hundredSegments(), 30300, uhdRows);
}
BENCHMARK(planHundredSegmentsAt4k)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
