// The whole AVI export of the demo roll: planning, the composition with the output
// stretch, assembling each changed frame, the temporary BMP file written and read back
// for every frame, encoding and writing the AVI file. Items are frames, so
// items_per_second is the export's frames per second. The raw video export (the same
// frames without the BMP round trip and the encoder) is measured beside it.
#include "OffscreenMain.h"
#include "PrintingPrompter.h"
#include "output/AviExport.h"
#include "output/RawVideoExport.h"
#include "project/LoadProject.h"
#include "render/Composer.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quillaby;

namespace {

struct Demo
{
    Demo()
    {
        const NewProjectDefaults defaults =
            readNewProjectDefaults(SettingsFile(folder.filePath(QStringLiteral("Quillaby.ini"))));
        loaded = loadProject(QStringLiteral(QUILLABY_SOURCE_DIR "/examples/demo/demo.qby"), model,
                             {defaults, prompter})
                     .loaded;
    }

    QTemporaryDir folder;
    PrintingPrompter prompter;
    CreditsModel model;
    bool loaded = false;
};

// Frames go to a device that throws them away.
class NullDevice : public QIODevice
{
public:
    NullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override { return length; }
};

// Runs one export of the demo per iteration: `run` makes it and returns the frames it stored.
template <typename Run> void exportDemo(benchmark::State &state, Run run)
{
    Demo demo;
    if (!demo.loaded) {
        state.SkipWithError("the demo project cannot be loaded");
        return;
    }
    Composer composer(demo.model);
    composer.compose(ComposeOptions::view());
    SilentExportProgress progress;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::int64_t stored = run(demo, composer, progress);
        if (stored == 0) {
            state.SkipWithError("the export failed");
            return;
        }
        frames += stored;
    }
    state.SetItemsProcessed(frames);
}

void exportDemoAvi(benchmark::State &state)
{
    exportDemo(state, [&state](Demo &demo, Composer &composer, ExportProgress &progress) -> std::int64_t {
        const QString file = demo.folder.filePath(QStringLiteral("demo.avi"));
        AviExport exporter(demo.model, composer, demo.prompter);
        const ExportResult result = exporter.run(file, progress);
        if (!result.saved())
            return 0;
        state.counters["bytes_per_frame"] =
            static_cast<double>(QFile(file).size()) / static_cast<double>(result.framesAdded);
        return result.framesAdded;
    });
}
BENCHMARK(exportDemoAvi)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void exportDemoRawVideo(benchmark::State &state)
{
    exportDemo(state, [](Demo &demo, Composer &composer, ExportProgress &progress) -> std::int64_t {
        NullDevice nowhere;
        RawVideoExport exporter(demo.model, composer, demo.prompter);
        return exporter.run(nowhere, QStringLiteral("nowhere"), progress).framesAdded;
    });
}
BENCHMARK(exportDemoRawVideo)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

int main(int argc, char **argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
