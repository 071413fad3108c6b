// Export at HD and 4K sizes on a long roll (240 role and name lines at 75 pixels a second,
// PAL 4:3, as bench/video-vs-pipe.sh makes it): composition in tiles and assembly of every
// frame, the encoder left out (frames go nowhere), at 1920 x 1080 and 3840 x 2160; then the
// whole H.264 export at both sizes, so that the encoder's share shows beside it. Items are
// frames: items_per_second is frames per second. peak_rss_mb is the process's peak
// resident memory after the benchmark (each size runs in its own process with
// --benchmark_filter for a clean figure).
// Targets: 1080p composition + assembly >= 100 frames/s; peak memory at 4K < 500 MB, the
// H.264 export included.
#include "OffscreenMain.h"
#include "PrintingPrompter.h"
#include "model/DeliveryChoices.h"
#include "output/RollExport.h"
#include "output/VideoExport.h"
#include "project/LoadProject.h"
#include "render/Composer.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace quillaby;

namespace {

QByteArray longRollProject()
{
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"
        "<QUILLABY version=\"1\"><format>1</format><ratio>1</ratio><background>1</background>"
        "<direction>1</direction><textmodes><textmode id=\"Role\"><font>Arial</font><size>14</size>"
        "<style>I</style><color>11184810</color><alignment>right</alignment><h>0</h><h2>372</h2>"
        "<linespace>1.3</linespace><layer>middle</layer></textmode><textmode id=\"Name\">"
        "<font>Arial</font><size>16</size><style>B</style><color>16777215</color>"
        "<alignment>left</alignment><h>372</h><h2>0</h2><linespace>1.3</linespace>"
        "<layer>middle</layer></textmode></textmodes><textfields>";
    for (int i = 0; i < 240; ++i) {
        const QByteArray v = QByteArray::number(600 + i * 40);
        xml += "<textfield v=\"" + v + "\"><text>Department " + QByteArray::number(i % 17 + 1) +
               " lead</text><textmode>Role</textmode></textfield>";
        xml += "<textfield v=\"" + v + "\"><text>Crew member number " + QByteArray::number(i) +
               "</text><textmode>Name</textmode></textfield>";
    }
    xml += "</textfields><pancontrols><pancontrol v=\"0\"><pause>2</pause><vel>75</vel></pancontrol>"
           "</pancontrols></QUILLABY>";
    return xml;
}

struct LongRoll
{
    LongRoll()
    {
        const QString path = folder.filePath(QStringLiteral("long.qby"));
        QFile file(path);
        loaded = file.open(QIODevice::WriteOnly) && file.write(longRollProject()) > 0;
        file.close();
        const NewProjectDefaults defaults =
            readNewProjectDefaults(SettingsFile(folder.filePath(QStringLiteral("Quillaby.ini"))));
        loaded = loaded && loadProject(path, model, {defaults, prompter}).loaded;
        // The exports start from the roll composed for the view, as in the window.
        if (loaded)
            composer.compose(ComposeOptions::view());
    }

    QTemporaryDir folder;
    PrintingPrompter prompter;
    CreditsModel model;
    Composer composer{model};
    bool loaded = false;
};

// Takes every frame and keeps none.
class DiscardedFrames : public FrameOutput
{
public:
    bool addFrame(const QImage &, bool) override { return true; }
};

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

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
