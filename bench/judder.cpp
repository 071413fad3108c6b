// The judder meter on the demo: the roll exported as PNG frames at 1920 x 1080 and 25
// frames a second, and the vertical shift between consecutive frames measured from the
// pictures (JudderMeter.h), per constant stretch of the roll: one line each with the shifts
// seen. A smooth roll shows one shift in every stretch.
//
// bench_judder [--project FILE] [--size SIZE] [--rate RATE] [--frames FOLDER [--model-rows]]:
// another project or delivery; --frames measures the frames already in FOLDER
// (<name>_00001.png, ...) instead of exporting them, --model-rows with the stretches of the
// roll planned in model rows, as exports planned it before they were planned in their own rows.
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

#include <QCommandLineParser>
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
    QCommandLineParser parser;
    const QCommandLineOption project(QStringLiteral("project"), QStringLiteral("The project."),
                                     QStringLiteral("FILE"),
                                     QStringLiteral(QUILLABY_SOURCE_DIR "/examples/demo/demo.qby"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The frame size."),
                                  QStringLiteral("SIZE"), QStringLiteral("1920x1080"));
    const QCommandLineOption rate(QStringLiteral("rate"), QStringLiteral("The frame rate."),
                                  QStringLiteral("RATE"), QStringLiteral("25"));
    const QCommandLineOption frames(QStringLiteral("frames"), QStringLiteral("Frames made before."),
                                    QStringLiteral("FOLDER"));
    const QCommandLineOption modelRows(QStringLiteral("model-rows"),
                                       QStringLiteral("Stretches in model rows."));
    parser.addOptions({project, size, rate, frames, modelRows});
    parser.process(app);

    PrintingPrompter prompter;
    CreditsModel model;
    QTemporaryDir folder;
    const NewProjectDefaults defaults =
        readNewProjectDefaults(SettingsFile(folder.filePath(QStringLiteral("Quillaby.ini"))));
    if (!loadProject(parser.value(project), model, {defaults, prompter}).loaded)
        return 1;
    Composer composer(model);
    const int modelHeight = composer.compose(ComposeOptions::view()).modelHeight;

    Delivery delivery = withSize(Delivery{}, videoSizeOfKey(parser.value(size)).value_or(VideoSize{}));
    if (!delivery.size.isDvd())
        delivery.rate = videoRateOfKey(parser.value(rate));
    delivery.format = DeliveryFormat::PngSequence;
    const RollTiming timing = parser.isSet(modelRows)
                                  ? RollTiming{frameRate(model.settings), RowUnit::modelRows()}
                                  : deliveryTiming(delivery, model.settings);
    const std::vector<ConstantStretch> stretches = planRoll(model, modelHeight, timing).stretches;

    QString framesFolder = parser.value(frames);
    if (framesFolder.isEmpty()) {
        framesFolder = folder.filePath(QStringLiteral("frames"));
        SilentExportProgress progress;
        VideoExport exporter(model, composer, prompter, delivery);
        if (!exporter.run(QDir(framesFolder).filePath(QStringLiteral("roll_%05d.png")), progress).saved())
            return 1;
    }
    report(frameFiles(framesFolder), stretches);
    return 0;
}
