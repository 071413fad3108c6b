// The judder meter on the demo: the roll exported as PNG frames at 1920 x 1080 and 25
// frames a second, and the vertical shift between consecutive frames measured from the
// pictures (JudderMeter.h), per constant stretch of the roll: one line each with the shifts
// seen. A smooth roll shows one shift in every stretch.
//
// bench_judder [FOLDER [model]]: measures the frames already in FOLDER (<name>_00001.png,
// ...) instead; "model" takes the stretches from the roll planned in model rows, as
// exports planned it before they were planned in their own rows.
#include "PrintingPrompter.h"
#include "model/DeliveryChoices.h"
#include "motion/RollDuration.h"
#include "output/JudderMeter.h"
#include "output/VideoExport.h"
#include "output/VideoGeometry.h"
#include "project/LoadProject.h"
#include "render/Composer.h"
#include "render/Geometry.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace quillaby;

namespace {

constexpr int largestShift = 64;

// The first file of each frame, in frame order.
QStringList frameFiles(const QString &folder)
{
    QStringList files = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (QString &file : files)
        file = QDir(folder).filePath(file);
    return files;
}

void report(const QStringList &files, const std::vector<ConstantStretch> &stretches)
{
    const auto measured = measureStretches(
        [&files](std::int32_t index) { return QImage(files.value(index)); }, stretches, largestShift);
    int even = 0;
    for (const StretchShifts &shifts : measured) {
        std::printf("%s\n", qPrintable(shifts.text()));
        even += shifts.isEven() ? 1 : 0;
    }
    std::printf("%zu frames; %d of %zu constant stretches move evenly\n",
                static_cast<std::size_t>(files.size()), even, measured.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    PrintingPrompter prompter;
    CreditsModel model;
    QTemporaryDir folder;
    const NewProjectDefaults defaults =
        readNewProjectDefaults(SettingsFile(folder.filePath(QStringLiteral("Quillaby.ini"))));
    if (!loadProject(QStringLiteral(QUILLABY_SOURCE_DIR "/examples/demo/demo.qby"), model,
                     {defaults, prompter})
             .loaded)
        return 1;
    Composer composer(model);
    const int modelHeight = composer.compose(ComposeOptions::view()).modelHeight;

    Delivery delivery;
    delivery.size = *videoSizeOfKey(QStringLiteral("1920x1080"));
    delivery.rate = videoRateOfKey(QStringLiteral("25"));
    delivery.codec = VideoCodec::PngSequence;
    const bool modelRows = arguments.value(2) == QStringLiteral("model");
    const RollTiming timing = modelRows ? RollTiming{frameRate(model.settings), RowUnit::modelRows()}
                                        : deliveryTiming(delivery, model.settings);
    const std::vector<ConstantStretch> stretches = planRoll(model, modelHeight, timing).stretches;

    QString frames = arguments.value(1);
    if (frames.isEmpty()) {
        frames = folder.filePath(QStringLiteral("frames"));
        SilentExportProgress progress;
        VideoExport exporter(model, composer, prompter, delivery);
        if (!exporter.run(QDir(frames).filePath(QStringLiteral("demo_%05d.png")), progress).saved())
            return 1;
    }
    report(frameFiles(frames), stretches);
    return 0;
}
