// Export at HD and 4K sizes on a long roll (240 role and name lines at 75 pixels a second,
// PAL 4:3, as bench/video-vs-pipe.sh makes it): composition in tiles and assembly of every
// frame, the encoder left out (frames go nowhere), at 1920 x 1080 and 3840 x 2160; then the
// whole H.264 export at both sizes, so that the encoder's share shows beside it. Items are
// frames: items_per_second is frames per second. peak_rss_mb is the process's peak
// resident memory after the benchmark (each size runs in its own process with
// --benchmark_filter for a clean figure).
// Targets: 1080p composition + assembly >= 100 frames/s; peak memory at 4K < 500 MB, the
// H.264 export included.
#include "LongRoll.h"
#include "OffscreenMain.h"
#include "model/DeliveryChoices.h"
#include "output/RollExport.h"
#include "output/VideoExport.h"

#include <benchmark/benchmark.h>

using namespace quillaby;

namespace {

// Takes every frame and keeps none.
class DiscardedFrames : public FrameOutput
{
public:
    bool addFrame(const QImage &, bool) override { return true; }
};

void composeAndAssemble(benchmark::State &state, QSize size)
{
    LongRoll roll;
    if (!roll.loaded) {
        state.SkipWithError("the long roll cannot be loaded");
        return;
    }
    SilentExportProgress progress;
    std::int64_t frames = 0;
    for (auto _ : state) {
        RollExport exporter(roll.model, roll.composer, roll.prompter, ModelBackground::Colour, {size, 0});
        DiscardedFrames output;
        frames += exporter.run(output, progress).framesAdded;
    }
    state.SetItemsProcessed(frames);
    state.counters["peak_rss_mb"] = peakMegabytes();
}

void composeAndAssemble1080p(benchmark::State &state)
{
    composeAndAssemble(state, {1920, 1080});
}

void composeAndAssemble4k(benchmark::State &state)
{
    composeAndAssemble(state, {3840, 2160});
}

void exportH264(benchmark::State &state, const QString &sizeKey)
{
    LongRoll roll;
    if (!roll.loaded) {
        state.SkipWithError("the long roll cannot be loaded");
        return;
    }
    SilentExportProgress progress;
    Delivery delivery;
    delivery.size = *videoSizeOfKey(sizeKey);
    std::int64_t frames = 0;
    for (auto _ : state) {
        VideoExport exporter(roll.model, roll.composer, roll.prompter, delivery);
        const ExportResult result = exporter.run(roll.folder.filePath(QStringLiteral("long.mp4")), progress);
        if (!result.saved()) {
            state.SkipWithError("the export failed");
            return;
        }
        frames += result.framesAdded;
    }
    state.SetItemsProcessed(frames);
    state.counters["peak_rss_mb"] = peakMegabytes();
}

void exportH264At1080p(benchmark::State &state)
{
    exportH264(state, QStringLiteral("1920x1080"));
}

void exportH264At4k(benchmark::State &state)
{
    exportH264(state, QStringLiteral("3840x2160"));
}

} // namespace

BENCHMARK(composeAndAssemble1080p)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(composeAndAssemble4k)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(exportH264At1080p)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(exportH264At4k)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
