// Make AVI of the demo project through the main window (offscreen, with the
// file dialog and the questions answered by script), against the renderer's
// `quillaby-render --avi` of the same project as a process of its own, in one
// run. Each iteration makes both files, which must hold the same bytes; the
// figures are the mean seconds of each and their ratio (window / renderer),
// which is to stay within 1.5.
#include "NoHelp.h"
#include "PrintingPrompter.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/main/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <deque>

using namespace quillaby;

namespace {

const QString demo = QStringLiteral(QUILLABY_SOURCE_DIR "/examples/demo/demo.qby");
const QString renderer = QStringLiteral(QUILLABY_BINARY_DIR "/quillaby-render");

// File dialogs answer with the next queued path; nothing else is shown.
class QueuedDialogs : public Dialogs
{
public:
    std::deque<QString> paths;

    std::optional<FileChoice> openFile(const FileDialogRequest &) override { return next(); }
    std::optional<FileChoice> saveFile(const FileDialogRequest &) override { return next(); }
    std::optional<Colour> chooseColour(Colour) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice &) override { return std::nullopt; }
    int exec(QDialog &) override { return QDialog::Rejected; }

private:
    std::optional<FileChoice> next()
    {
        if (paths.empty())
            return std::nullopt;
        FileChoice choice{paths.front(), 0};
        paths.pop_front();
        return choice;
    }
};

// Seconds the renderer process takes to load the demo and write its AVI file; -1 when it failed.
double rendererSeconds(const QString &file, const QString &settings)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLABY_SETTINGS"), settings);
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(renderer, {QStringLiteral("--settings"), settings, QStringLiteral("--avi"), file, demo});
    if (!process.waitForFinished(600'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// Whether both files hold the same bytes; nothing when one cannot be read.
std::optional<bool> sameBytes(const QString &first, const QString &second)
{
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return std::nullopt;
    return a.readAll() == b.readAll();
}

void makeAviThroughTheWindowAgainstTheRenderer(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("Quillaby.ini"));
    QFile(settings).open(QIODevice::WriteOnly);
    PrintingPrompter prompter;
    QueuedDialogs dialogs;
    NoHelp help;
    MainForm form({prompter, dialogs, help, settings});
    form.show();
    dialogs.paths.push_back(demo);
    form.menus().open->trigger();

    double windowTotal = 0;
    double rendererTotal = 0;
    for (auto _ : state) {
        const QString windowFile = folder.filePath(QStringLiteral("window.avi"));
        const QString rendererFile = folder.filePath(QStringLiteral("renderer.avi"));
        QFile::remove(windowFile);
        QFile::remove(rendererFile);

        const double renderer = rendererSeconds(rendererFile, settings);
        dialogs.paths.push_back(windowFile);
        QElapsedTimer clock;
        clock.start();
        form.menus().makeAvi->trigger();
        const double window = static_cast<double>(clock.nsecsElapsed()) / 1e9;

        if (renderer < 0 || sameBytes(windowFile, rendererFile) != true) {
            state.SkipWithError("the two AVI files differ, or one was not made");
            return;
        }
        state.SetIterationTime(window);
        windowTotal += window;
        rendererTotal += renderer;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["window_s"] = windowTotal / iterations;
    state.counters["renderer_s"] = rendererTotal / iterations;
    state.counters["window_per_renderer"] = windowTotal / rendererTotal;
}
BENCHMARK(makeAviThroughTheWindowAgainstTheRenderer)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
