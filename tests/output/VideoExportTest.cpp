#include "output/VideoExport.h"
#include "CreditsRoll.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "OutputFolderTest.h"
#include "RecordingPrompter.h"
#include "VideoTools.h"
#include "model/DeliveryChoices.h"
#include "platform/VideoWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

// From row 100 at 800 pixels a second down to the end (row 1050): 30 frames at 25 frames a second.
const Pan quickRoll{100, 0, 0, 800, 0};

class VideoExportTest : public OutputFolderTest
{
protected:
    void SetUp() override
    {
        if (!haveFfmpeg())
            GTEST_SKIP() << "ffmpeg is not on PATH";
    }

    // The export as the window runs it, after the composition for the view.
    ExportResult exportRoll(CreditsModel &model, const QString &target, const Delivery &delivery)
    {
        composer.emplace(model);
        composer->compose(ComposeOptions::view());
        VideoExport exporter(model, *composer, prompter, delivery);
        running = &exporter;
        const ExportResult result = exporter.run(target, progress);
        running = nullptr;
        // The view's composition again, opaque, whatever the export made.
        EXPECT_EQ(composer->modelImage().format(), QImage::Format_RGB32);
        EXPECT_EQ(result.viewComposition.modelHeight, 1000);
        return result;
    }

    static Delivery options(DeliveryFormat format, bool transparent = false)
    {
        Delivery chosen;
        chosen.format = format;
        chosen.transparent = transparent;
        return chosen;
    }

    std::optional<Composer> composer;
    RecordingPrompter prompter;
    RecordingExportProgress progress;
    VideoExport *running = nullptr;
};

TEST_F(VideoExportTest, ACompletedExportHoldsEveryPlannedFrameAndSaysSo)
{
    CreditsModel model = creditsRoll({quickRoll}, VideoFormat::Ntsc, AspectRatio::FourThree);
    const QString file = pathOf(QStringLiteral("roll.mp4"));
    const ExportResult result = exportRoll(model, file, options(DeliveryFormat::H264));
    EXPECT_TRUE(prompter.empty()) << prompter.texts().front().toStdString();
    EXPECT_EQ(result.outcome, ExportOutcome::Completed);
    EXPECT_EQ(result.statusText,
              QStringLiteral("   The video file '") + file + QStringLiteral("' is successfully saved."));
    EXPECT_GT(result.positionCount, 20);
    EXPECT_EQ(result.framesAdded, result.positionCount);
    EXPECT_EQ(progress.framesShown(), result.positionCount);
    EXPECT_EQ(progress.composedCalls, 1);
    const ProbedVideo video = probeVideo(file);
    EXPECT_EQ(video.frames, result.positionCount);
    EXPECT_EQ(video.frameRate, QStringLiteral("30000/1001"));
    EXPECT_EQ(video.sampleAspectRatio, QStringLiteral("8:9"));
}

#ifdef Q_OS_LINUX
// A video is made under a temporary name and takes the chosen name only when it is
// whole: a cancel or a failure (here a full disk) leaves an earlier file of that name
// byte for byte as it was, and nothing else behind; the status line says so.
TEST_F(VideoExportTest, ACancelOrAFailureLeavesTheEarlierFileAsItWas)
{
    struct Case
    {
        const char *name;
        DeliveryFormat format;
        const char *earlierFile; // the file the target's name stands for
        bool fullDisk;           // else a cancel after 5 frames
    };
    const Case cases[] = {
        {"roll.mov", DeliveryFormat::ProRes4444, "roll.mov", false},
        {"roll.mp4", DeliveryFormat::H264, "roll.mp4", false},
        {"roll_%05d.png", DeliveryFormat::PngSequence, "roll_00001.png", false},
        {"roll.mov", DeliveryFormat::ProRes4444, "roll.mov", true},
        {"roll_%05d.png", DeliveryFormat::PngSequence, "roll_00001.png", true},
    };
    CreditsModel model = creditsRoll({quickRoll});
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.fullDisk ? " on a full disk" : " cancelled"));
        QTemporaryDir own;
        const QString target = QDir(own.path()).filePath(QLatin1String(c.name));
        const QString earlier = QDir(own.path()).filePath(QLatin1String(c.earlierFile));
        const QByteArray earlierBytes("the video made yesterday");
        ASSERT_TRUE(writeFileBytes(earlier, earlierBytes));
        prompter.clear();
        progress = {};
        progress.afterFrames = [this](int frames) {
            if (frames == 5)
                running->cancel();
        };
        std::optional<FileSizeLimit> limit;
        if (c.fullDisk) {
            progress.afterFrames = {};
            limit.emplace(512);
            ASSERT_TRUE(limit->active());
        }
        const ExportResult result = exportRoll(model, target, options(c.format));
        limit.reset();

        EXPECT_EQ(readFileBytes(earlier), earlierBytes);
        EXPECT_EQ(QDir(own.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList(QLatin1String(c.earlierFile)));
        EXPECT_TRUE(result.statusText.isEmpty());
        EXPECT_EQ(result.framesAdded, 0);
        if (c.fullDisk) {
            EXPECT_EQ(result.outcome, ExportOutcome::Failed);
            ASSERT_EQ(prompter.texts().size(), 1u);
            // A frame that cannot be written, or the file's end (the libraries keep a
            // buffer of their own): either way the message names the file.
            EXPECT_TRUE(prompter.texts()[0].startsWith(QStringLiteral("The video file '") + target +
                                                       QStringLiteral("' cannot be ")))
                << prompter.texts()[0].toStdString();
            EXPECT_TRUE(result.endText.startsWith(QStringLiteral("   The video file '") + target +
                                                  QStringLiteral("' is not written (")))
                << result.endText.toStdString();
            EXPECT_TRUE(result.endText.endsWith(QStringLiteral("): it keeps the earlier file.")));
        } else {
            EXPECT_EQ(result.outcome, ExportOutcome::Cancelled);
            EXPECT_TRUE(prompter.empty());
            EXPECT_EQ(result.endText, videoCancelledStatusText(target, true));
            EXPECT_EQ(result.endText, QStringLiteral("   The export was cancelled: '") + target +
                                          QStringLiteral("' is not written and keeps the earlier file."));
        }
    }
    // Without an earlier file nothing at all is left.
    const QString target = pathOf(QStringLiteral("new.mov"));
    prompter.clear();
    progress = {};
    progress.afterFrames = [this](int frames) {
        if (frames == 5)
            running->cancel();
    };
    const ExportResult result = exportRoll(model, target, options(DeliveryFormat::ProRes4444));
    EXPECT_EQ(result.outcome, ExportOutcome::Cancelled);
    EXPECT_EQ(result.endText, QStringLiteral("   The export was cancelled: no file '") + target +
                                  QStringLiteral("' is made."));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}
#endif

// A sequence replaces an earlier one of the same names as a whole: its frames, and no
// frame of a longer earlier sequence after its own last one.
TEST_F(VideoExportTest, ASequenceReplacesALongerEarlierOneWhole)
{
    CreditsModel model = creditsRoll({quickRoll});
    const QString target = pathOf(QStringLiteral("roll_%05d.png"));
    for (int frame = 1; frame <= 200; ++frame)
        ASSERT_TRUE(writeFileBytes(pngSequenceFileName(target, frame), "an earlier frame"));
    ASSERT_TRUE(writeFileBytes(pngSequenceFileName(target, 202), "not of the sequence"));
    const ExportResult result = exportRoll(model, target, options(DeliveryFormat::PngSequence));
    ASSERT_EQ(result.outcome, ExportOutcome::Completed);
    EXPECT_TRUE(prompter.empty());
    const QStringList files =
        QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(files.size(), result.positionCount + 1);
    EXPECT_TRUE(files.contains(QStringLiteral("roll_00202.png")));
    EXPECT_FALSE(QImage(pngSequenceFileName(target, result.positionCount)).isNull());
}

TEST_F(VideoExportTest, ARollWithoutFramesMakesNoFile)
{
    Pan hidden = quickRoll;
    hidden.hide = true;
    CreditsModel model = creditsRoll({hidden});
    const ExportResult result =
        exportRoll(model, pathOf(QStringLiteral("roll_%05d.png")), options(DeliveryFormat::PngSequence));
    EXPECT_EQ(result.outcome, ExportOutcome::NoFrames);
    EXPECT_EQ(prompter.texts(), std::vector<QString>{noFramesMessage()});
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(VideoExportTest, AFileThatCannotBeMadeIsToldAndNotSaved)
{
    CreditsModel model = creditsRoll({quickRoll});
    const QString file = pathOf(QStringLiteral("missing/roll.mov"));
    const ExportResult result = exportRoll(model, file, options(DeliveryFormat::ProRes4444));
    EXPECT_EQ(result.outcome, ExportOutcome::Failed);
    EXPECT_TRUE(result.statusText.isEmpty());
    EXPECT_EQ(result.framesAdded, 0);
    ASSERT_EQ(prompter.texts().size(), 1u);
    EXPECT_TRUE(prompter.texts()[0].startsWith(QStringLiteral("The video file '") + file +
                                               QStringLiteral("' cannot be made.\n(")))
        << prompter.texts()[0].toStdString();
    EXPECT_EQ(progress.framesShown(), 1) << "the export stops at the first frame";
}

// The AVI background picture belongs to opaque frames; transparent frames show nothing there.
TEST_F(VideoExportTest, TransparentFramesLeaveTheAviBackgroundPictureOut)
{
    CreditsModel model = creditsRoll({quickRoll});
    model.settings.aviBackgroundMode = AviBackground::Picture;
    model.settings.aviBackgroundImage = solidImage(16, 16, qRgb(30, 200, 90));
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        const QString prefix = pathOf(transparent ? QStringLiteral("alpha") : QStringLiteral("opaque"));
        ASSERT_EQ(exportRoll(model, prefix + QStringLiteral("_%05d.png"),
                             options(DeliveryFormat::PngSequence, transparent))
                      .outcome,
                  ExportOutcome::Completed);
        const QImage first(prefix + QStringLiteral("_00001.png"));
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(first.pixel(3, 3), transparent ? qRgba(0, 0, 0, 0) : qRgb(30, 200, 90));
    }
}

} // namespace

namespace {

// The first row from `parity` on (0: the upper field's rows, 1: the lower field's) in which
// the column shows the orange bar (no blue), or -1.
int barTopInField(const QByteArray &bgr, int frame, QSize size, int column, int parity)
{
    const qsizetype frameBytes = qsizetype{size.width()} * size.height() * 3;
    for (int y = parity; y < size.height(); y += 2) {
        const qsizetype at = frameBytes * frame + (qsizetype{y} * size.width() + column) * 3;
        if (static_cast<unsigned char>(bgr.at(at)) < 64)
            return y;
    }
    return -1;
}

} // namespace

// 1080i25: planned at 50 fields a second, 15 output rows a field. Each frame's lower field
// shows the page 15 rows on from its upper field: half the 30 rows a frame moves.
TEST_F(VideoExportTest, InterlacedFramesHoldTwoFieldsHalfAFramesMovementApart)
{
    CreditsModel model = creditsRoll({{100, 0, 0, 400, 0}}, VideoFormat::Pal, AspectRatio::FourThree);
    Delivery delivery = withSize(Delivery{}, *videoSizeOfKey(QStringLiteral("1920x1080")));
    delivery.format = DeliveryFormat::ProRes422Hq;
    delivery.interlaced = true;
    const QString file = pathOf(QStringLiteral("broadcast.mov"));
    const ExportResult result = exportRoll(model, file, delivery);
    EXPECT_TRUE(prompter.empty()) << prompter.texts().front().toStdString();
    ASSERT_EQ(result.outcome, ExportOutcome::Completed);
    const int frames = (result.positionCount + 1) / 2;
    const ProbedVideo video = probeVideo(file);
    EXPECT_EQ(video.frames, frames);
    EXPECT_EQ(video.frameRate, QStringLiteral("25/1"));
    EXPECT_EQ(video.fieldOrder, QStringLiteral("tt"));
    EXPECT_EQ(video.profile, QStringLiteral("HQ"));

    const QSize size(1920, 1080);
    QString errors;
    const QByteArray bgr = decodeFrames(file, &errors);
    ASSERT_EQ(bgr.size(), qsizetype{size.width()} * size.height() * 3 * frames) << errors.toStdString();
    int measured = 0;
    for (int frame = 0; frame + 1 < frames; ++frame) {
        const int upper = barTopInField(bgr, frame, size, 960, 0);
        const int lower = barTopInField(bgr, frame, size, 960, 1);
        const int nextUpper = barTopInField(bgr, frame + 1, size, 960, 0);
        if (upper <= 2 || lower <= 2 || nextUpper <= 2)
            continue;
        ++measured;
        EXPECT_EQ(upper - nextUpper, 30) << "frame " << frame;
        EXPECT_EQ(upper - lower, 15) << "frame " << frame;
    }
    EXPECT_GT(measured, 5);
}

// NTSC DVD puts the lower field first; the file says so.
TEST_F(VideoExportTest, InterlacedNtscDvdIsBottomFieldFirst)
{
    CreditsModel model = creditsRoll({quickRoll}, VideoFormat::Ntsc, AspectRatio::FourThree);
    Delivery delivery;
    delivery.interlaced = true;
    const QString file = pathOf(QStringLiteral("dvd.mp4"));
    const ExportResult result = exportRoll(model, file, delivery);
    ASSERT_EQ(result.outcome, ExportOutcome::Completed);
    const ProbedVideo video = probeVideo(file);
    EXPECT_EQ(video.frames, (result.positionCount + 1) / 2);
    EXPECT_EQ(video.frameRate, QStringLiteral("30000/1001"));
    EXPECT_EQ(video.fieldOrder, QStringLiteral("bb"));
    EXPECT_EQ(video.colourPrimaries, QStringLiteral("smpte170m"));
}
