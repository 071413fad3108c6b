// The view on a screen at display scale 2 (and 1.5), on the long roll: the
// first paint after a composition (the model composed again at the screen's
// scale for the rows the view shows, as the window does after every change),
// a scroll step of 20 rows (Up or Down), a step of a screen (Page Down), and a
// tick of the simulation; at scale 1 for comparison (a band of the model
// image). The first paint leaves out the composition of the model image at
// scale 1, which the window makes at every scale (bench_composition measures
// it). peak_rss_mb: the process's peak resident memory (run each benchmark in
// its own process with --benchmark_filter for a clean figure); the view keeps
// only the tiles it reaches into, whatever the length of the roll.
//
// edgeWidth: how sharp text is (mean partly lit pixels across an edge of
// white text on black, tests/support/EdgeWidth.h) in the view at scale 2, in
// the 1080p export's frame and in the model image enlarged pixel by pixel,
// as the view was shown before it drew at the screen's scale.
#include "../tests/support/EdgeWidth.h"
#include "LongRoll.h"
#include "OffscreenMain.h"
#include "render/Geometry.h"
#include "render/OutputPage.h"
#include "render/ViewComposition.h"

#include <benchmark/benchmark.h>
#include <cmath>

using namespace quillaby;

namespace {

QImage viewBand(const ProjectSettings &settings, double ratio)
{
    QImage band(static_cast<int>(std::lround(modelWidth * ratio)),
                static_cast<int>(std::lround(viewHeight(settings) * ratio)), QImage::Format_RGB32);
    band.setDevicePixelRatio(ratio);
    return band;
}

// The long roll's view at the benchmark's ratio (its argument in percent).
struct RollView
{
    explicit RollView(const benchmark::State &state)
        : band(viewBand(roll.model.settings, static_cast<double>(state.range(0)) / 100))
    {
        view.modelComposed(true);
    }

    LongRoll roll;
    QImage band;
    ViewComposition view{roll.model, roll.composer};
};

// The position of a view in the middle of the roll's credits.
constexpr int middleOfTheRoll = 5000;

void firstPaint(benchmark::State &state)
{
    RollView shown(state);
    if (!shown.roll.loaded) {
        state.SkipWithError("the long roll cannot be loaded");
        return;
    }
    for (auto _ : state) {
        shown.view.modelComposed(true);
        shown.view.drawBand(middleOfTheRoll, shown.band);
        benchmark::DoNotOptimize(shown.band.constBits());
    }
    state.counters["peak_rss_mb"] = peakMegabytes();
}

// Steps of `rows` down the roll from its start to its end, and over again.
void scrollSteps(benchmark::State &state, int rows)
{
    RollView shown(state);
    if (!shown.roll.loaded) {
        state.SkipWithError("the long roll cannot be loaded");
        return;
    }
    const int end = shown.roll.composer.lastResult().scrollMaximum;
    int position = 0;
    shown.view.drawBand(position, shown.band);
    for (auto _ : state) {
        position = position + rows > end ? 0 : position + rows;
        shown.view.drawBand(position, shown.band);
        benchmark::DoNotOptimize(shown.band.constBits());
    }
    state.counters["peak_rss_mb"] = peakMegabytes();
}

void scrollByKey(benchmark::State &state)
{
    scrollSteps(state, 20);
}

void scrollByScreen(benchmark::State &state)
{
    scrollSteps(state, 576);
}

// A tick at 75 pixels a second and 25 frames a second: 3 rows.
void simulationTick(benchmark::State &state)
{
    scrollSteps(state, 3);
}

void edgeWidth(benchmark::State &state)
{
    LongRoll roll;
    if (!roll.loaded) {
        state.SkipWithError("the long roll cannot be loaded");
        return;
    }
    ViewComposition view(roll.model, roll.composer);
    view.modelComposed(true);
    QImage sharp = viewBand(roll.model.settings, 2);
    QImage plain = viewBand(roll.model.settings, 1);
    const OutputPage hd(roll.model.settings, {1920, 1080});
    TiledComposer frames(roll.model, hd, ModelBackground::Colour);
    QImage frame(hd.width(), hd.height(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.drawBand(middleOfTheRoll, sharp);
        view.drawBand(middleOfTheRoll, plain);
        frames.copyRows(hd.frameTop(middleOfTheRoll), frame);
    }
    // The names, white on black, in the right half of the page.
    const QRect names(760, 0, 680, 1080);
    state.counters["view_2x_px"] = testing::meanEdgeWidth(sharp, names);
    state.counters["export_1080p_px"] = testing::meanEdgeWidth(frame, names);
    state.counters["view_enlarged_px"] = testing::meanEdgeWidth(plain.scaled(sharp.size()), names);
}

} // namespace

BENCHMARK(firstPaint)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollByKey)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollByScreen)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(simulationTick)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(edgeWidth)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
