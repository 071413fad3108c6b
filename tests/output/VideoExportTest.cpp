#include "output/VideoExport.h"
#include "CreditsRoll.h"
#include "OutputFolderTest.h"
#include "RecordingPrompter.h"
#include "VideoTools.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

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

TEST_F(VideoExportTest, ACancelKeepsTheFramesSoFarInACompleteFile)
{
    CreditsModel model = creditsRoll({quickRoll});
    const QString file = pathOf(QStringLiteral("roll.mov"));
    progress.afterFrames = [this](int frames) {
        if (frames == 5)
            running->cancel();
    };
    const ExportResult result = exportRoll(model, file, options(DeliveryFormat::ProRes4444));
    EXPECT_EQ(result.outcome, ExportOutcome::Cancelled);
    EXPECT_TRUE(result.statusText.isEmpty());
    EXPECT_TRUE(prompter.empty());
    EXPECT_EQ(result.framesAdded, 5);
    QString errors;
    EXPECT_EQ(decodedFrameCount(file, &errors), 5);
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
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
