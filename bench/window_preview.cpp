// The preview of the long roll played in the real window, in real time, for its whole
// length, at 1920 × 1080 and at 3840 × 2160 (25 frames a second). For every frame that
// comes onto the screen it records the time since the one before, then reports:
//   frames / frames_shown / frames_dropped   every frame should be shown (target: 0 dropped);
//   nominal_ms, interval_median_ms, interval_p99_ms   the frames' pace against the frame
//       period (target: p99 within 10 % of nominal on an idle machine);
//   cpu_ms_per_frame   the processor time of the whole process (composing thread
//       included) per shown frame;
//   peak_mb   the process's peak resident memory.
#include "LongRoll.h"
#include "NoHelp.h"
#include "OffscreenMain.h"
#include "PrintingPrompter.h"
#include "Statistics.h"
#include "model/DeliveryChoices.h"
#include "ui/dialogs/QtDialogs.h"
#include "ui/main/MainForm.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/preview/RollPlayer.h"
#include "ui/preview/RollPreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <sys/resource.h>

using namespace quillaby;

namespace {

double processSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void playPreview(benchmark::State &state, const char *sizeKey)
{
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("long.qby"));
    QFile file(project);
    if (!file.open(QIODevice::WriteOnly) || file.write(longRollProject()) <= 0) {
        state.SkipWithError("the long roll cannot be written");
        return;
    }
    file.close();
    PrintingPrompter prompter;
    QtDialogs dialogs;
    NoHelp help;
    MainForm form({prompter, dialogs, help, folder.filePath(QStringLiteral("Quillaby.ini"))});
    form.show();
    form.openCommandLine({QStringLiteral("quillaby"), project});
    const Delivery delivery =
        withSize(deliveryOf(form.model().settings), *videoSizeOfKey(QString::fromLatin1(sizeKey)));
    form.document().changeSettings([&](ProjectSettings &settings) { return settings.choose(delivery); },
                                   [](const ProjectSettings &) { return deliveryStepText(); });
    form.preview().open();
    PreviewWindow *window = form.preview().window();
    RollPlayer &player = window->player();
    QCoreApplication::processEvents();
    if (player.frameCount() == 0) {
        state.SkipWithError("the long roll has no frames");
        return;
    }

    for (auto _ : state) {
        player.toStart();
        QEventLoop settle;
        QTimer::singleShot(500, &settle, &QEventLoop::quit);
        settle.exec();

        std::vector<qint64> shownAt;
        QElapsedTimer clock;
        clock.start();
        const QMetaObject::Connection shown = QObject::connect(
            &player, &RollPlayer::frameShown, [&] { shownAt.push_back(clock.nsecsElapsed()); });
        QEventLoop loop;
        const QMetaObject::Connection ended = QObject::connect(&player, &RollPlayer::stateChanged, [&] {
            if (!player.isPlaying())
                loop.quit();
        });
        const double cpuBefore = processSeconds();
        player.playPause();
        loop.exec();
        const double cpu = processSeconds() - cpuBefore;
        QObject::disconnect(shown);
        QObject::disconnect(ended);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);

        std::vector<double> intervals;
        for (std::size_t i = 1; i < shownAt.size(); ++i)
            intervals.push_back(double(shownAt[i] - shownAt[i - 1]) / 1e6);
        state.counters["frames"] = player.frameCount();
        state.counters["frames_shown"] = double(shownAt.size());
        state.counters["frames_dropped"] = player.droppedFrames();
        state.counters["nominal_ms"] = 1000.0 / player.roll()->perSecond;
        state.counters["interval_median_ms"] = percentile(intervals, 0.5);
        state.counters["interval_p99_ms"] = percentile(intervals, 0.99);
        state.counters["cpu_ms_per_frame"] = shownAt.empty() ? 0 : cpu * 1000 / double(shownAt.size());
        state.counters["peak_mb"] = peakMegabytes();
    }
}

void previewFullHd(benchmark::State &state)
{
    playPreview(state, "1920x1080");
}

void preview4k(benchmark::State &state)
{
    playPreview(state, "3840x2160");
}

} // namespace

BENCHMARK(previewFullHd)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(preview4k)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

int main(int argc, char **argv)
{
    return runOffscreenBenchmarks<QApplication>(argc, argv);
}
