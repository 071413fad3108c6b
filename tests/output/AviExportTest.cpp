#include "output/AviExport.h"
#include "CreditsRoll.h"
#include "ExpectedRoll.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "OutputFolderTest.h"
#include "QtPrinters.h"
#include "RecordingPrompter.h"
#include "RiffReader.h"
#include "VideoTools.h"
#include "output/AviClass.h"
#include "output/TemporaryFrameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

class AviExportTest : public OutputFolderTest
{
protected:
    void SetUp() override
    {
        if (!haveFfmpeg())
            GTEST_SKIP() << "ffmpeg is not on PATH";
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("tmp")));
    }

    // The export as the window runs it, after the composition for the view.
    ExportResult exportRoll(CreditsModel &model, const QString &file, qint64 segmentLimit = 0)
    {
        Composer composer(model);
        composer.compose(ComposeOptions::view());
        AviExportOptions options;
        options.temporaryParent = temporaryParent();
        if (segmentLimit > 0)
            options.segmentLimit = segmentLimit;
        AviExport exporter(model, composer, prompter, options);
        running = &exporter;
        const ExportResult result = exporter.run(file, progress);
        running = nullptr;

        // The view's composition again, whatever happened.
        CreditsModel copy = model;
        Composer viewComposer(copy);
        const CompositionResult view = viewComposer.compose(ComposeOptions::view());
        EXPECT_EQ(composer.modelImage(), viewComposer.modelImage());
        EXPECT_EQ(result.viewComposition.modelHeight, view.modelHeight);
        EXPECT_EQ(result.viewComposition.scrollMaximum, view.scrollMaximum);
        EXPECT_TRUE(QDir(temporaryParent()).isEmpty()) << "the temporary frame file's folder is left";
        return result;
    }

    QString temporaryParent() const { return pathOf(QStringLiteral("tmp")); }

    // The temporary frame file of the running export.
    QString frameFilePath() const
    {
        const QStringList folders = QDir(temporaryParent()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return folders.size() == 1
                   ? QDir(temporaryParent())
                         .filePath(folders[0] + QLatin1Char('/') + TemporaryFrameFile::fileName())
                   : QString();
    }

    // The file holds `frames` frames, ffmpeg reads it whole and without complaint.
    static void expectPlayable(const QString &path, int frames, int height = 576, const char *rate = "25/1")
    {
        const ProbedVideo video = probeVideo(path);
        ASSERT_TRUE(video.ok) << video.errors.toStdString();
        EXPECT_TRUE(video.errors.isEmpty()) << video.errors.toStdString();
        EXPECT_EQ(video.codec, QStringLiteral("msvideo1"));
        EXPECT_EQ(video.width, 720);
        EXPECT_EQ(video.height, height);
        EXPECT_EQ(video.frameRate, QString::fromLatin1(rate));
        EXPECT_EQ(video.frames, frames);
        EXPECT_EQ(video.headerFrames, frames);
        QString errors;
        EXPECT_EQ(decodedFrameCount(path, &errors), frames);
        EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    }

    std::vector<QString> messages() const { return prompter.texts(); }

    RecordingPrompter prompter;
    RecordingExportProgress progress;
    AviExport *running = nullptr;
};

struct FormatCase
{
    const char *name;
    VideoFormat format;
    AspectRatio ratio;
    int height;
    const char *fileRate;
    int frames;
    const char *finalSaved;
    const char *finalCompleted;
};

TEST_F(AviExportTest, OneFramePerPlannedPositionInEveryVideoFormat)
{
    const FormatCase cases[] = {
        {"PAL 4:3", VideoFormat::Pal, AspectRatio::FourThree, 576, "25/1", 262, "00:10.440 of 00:10.480",
         "99%"},
        {"PAL 16:9", VideoFormat::Pal, AspectRatio::SixteenNine, 576, "25/1", 262, "00:10.440 of 00:10.480",
         "99%"},
        {"NTSC 4:3", VideoFormat::Ntsc, AspectRatio::FourThree, 480, "30/1", 313, "00:10.410 of 00:10.444",
         "99%"},
        {"NTSC film rate 16:9", VideoFormat::NtscFilm, AspectRatio::SixteenNine, 480, "24/1", 250,
         "00:10.385 of 00:10.427", "99%"},
    };
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.name);
        CreditsModel model = creditsRoll({firstExample}, c.format, c.ratio);
        const QString file = pathOf(QStringLiteral("roll.avi"));
        progress = {};

        const ExportResult result = exportRoll(model, file);
        EXPECT_EQ(result.outcome, ExportOutcome::Completed);
        EXPECT_EQ(result.statusText,
                  QStringLiteral("   The AVI file '") + file + QStringLiteral("' is successfully saved."));
        EXPECT_TRUE(prompter.empty()) << prompter.texts().front().toStdString();
        EXPECT_EQ(result.positionCount, c.frames);
        EXPECT_EQ(result.framesAdded, c.frames);
        expectPlayable(file, c.frames, c.height, c.fileRate);

        // The last frame added has index frames - 1: the texts never reach 100%.
        EXPECT_EQ(result.texts.saved, QString::fromLatin1(c.finalSaved));
        EXPECT_EQ(result.texts.completed, QString::fromLatin1(c.finalCompleted));
        ASSERT_EQ(progress.framesShown(), c.frames);
        EXPECT_EQ(progress.texts.back().saved, result.texts.saved);
    }
}

TEST_F(AviExportTest, TheProgressGoesThroughPlanningCompositionAndFrames)
{
    CreditsModel model = creditsRoll({firstExample});
    exportRoll(model, pathOf(QStringLiteral("roll.avi")));

    ASSERT_FALSE(progress.texts.empty());
    EXPECT_EQ(progress.texts.front().saved, QStringLiteral("00:00.000 of 00:00.000"));
    EXPECT_EQ(progress.texts.front().completed, QStringLiteral("0%"));
    EXPECT_TRUE(progress.texts.front().remaining.isEmpty());
    // The planning bar only grows, and the composition comes after it.
    ASSERT_FALSE(progress.planningPercents.empty());
    EXPECT_TRUE(std::is_sorted(progress.planningPercents.begin(), progress.planningPercents.end()));
    EXPECT_EQ(progress.planningPercents.back(), 100);
    EXPECT_EQ(progress.composedCalls, 1);
    EXPECT_EQ(progress.percentsBeforeComposed, progress.planningPercents.size());
    // Frame texts: frame 0 shows 00:00.000, and the estimate appears only after 3 percent.
    EXPECT_EQ(progress.texts[1].saved, QStringLiteral("00:00.000 of 00:10.480"));
    EXPECT_EQ(progress.texts[1].completed, QStringLiteral("0%"));
    EXPECT_TRUE(progress.texts[8].remaining.isEmpty()) << "frame 7 is 2.7% of 262";
    EXPECT_EQ(progress.texts[100].completed, QStringLiteral("37%"));
    EXPECT_TRUE(progress.texts[100].remaining.endsWith(QStringLiteral(" seconds")));
    // Events run after every planned position and after every frame.
    EXPECT_GE(progress.responsiveCalls, 262 + 262);
}

TEST_F(AviExportTest, DecodedFramesMatchTheAssembledFrames)
{
    // 16:9 PAL composes with a stretch of 1.2: each position starts at row floor(p * 1.2 + 0.5).
    CreditsModel model = creditsRoll({firstExample}, VideoFormat::Pal, AspectRatio::SixteenNine);
    const ExpectedRoll expected(model);
    const QString file = pathOf(QStringLiteral("roll.avi"));
    ASSERT_EQ(exportRoll(model, file).outcome, ExportOutcome::Completed);

    QString errors;
    const QByteArray decoded = decodeFrames(file, &errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    const qsizetype frameBytes = expected.frameBytes();
    ASSERT_EQ(decoded.size(), frameBytes * static_cast<qsizetype>(expected.positions.size()));
    const auto *decodedBytes = reinterpret_cast<const std::uint8_t *>(decoded.constData());
    for (std::size_t i = 0; i < expected.positions.size(); ++i) {
        const QByteArray frame = expected.frame(static_cast<int>(i));
        const double match = psnr(decodedBytes + i * frameBytes,
                                  reinterpret_cast<const std::uint8_t *>(frame.constData()), frameBytes);
        ASSERT_GE(match, 32.0) << "frame " << i;
        if (i % 50 == 0 && i <= 200) {
            // While the credits show, a frame two rows off is clearly worse: the rows are the right ones.
            const QByteArray shifted = expected.frameAt(expected.positions[i] + 2);
            EXPECT_LT(psnr(decodedBytes + i * frameBytes,
                           reinterpret_cast<const std::uint8_t *>(shifted.constData()), frameBytes),
                      match - 3)
                << "frame " << i;
        }
    }
}

TEST_F(AviExportTest, APauseIsStoredOnceAndAddedForEveryFrame)
{
    // Three seconds at rest on row 100 before the roll starts: 75 equal positions.
    Pan resting = firstExample;
    resting.pause = 3;
    CreditsModel model = creditsRoll({resting});
    const QString file = pathOf(QStringLiteral("roll.avi"));
    const ExportResult result = exportRoll(model, file);

    ASSERT_EQ(result.positionCount, 262 + 75);
    EXPECT_EQ(result.framesAdded, 262 + 75);
    const ExpectedRoll expected(model);
    std::vector<std::int32_t> changes = expected.positions;
    changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
    EXPECT_EQ(result.framesAssembled, static_cast<int>(changes.size()));
    EXPECT_LE(result.framesAssembled, 262 + 1);
    expectPlayable(file, 262 + 75);
    // The rest shows one picture.
    const QByteArray decoded = decodeFrames(file, nullptr, {}, 75);
    const qsizetype frameBytes = expected.frameBytes();
    for (int i = 1; i < 75; ++i)
        ASSERT_EQ(decoded.mid(i * frameBytes, frameBytes), decoded.left(frameBytes)) << "frame " << i;
}

struct CancelCase
{
    const char *name;
    bool duringPlanning;
    int afterFrames;
    int framesInFile;
};

TEST_F(AviExportTest, ACancelLeavesAClosedPlayableShorterFile)
{
    const CancelCase cases[] = {
        {"during planning", true, 0, 1},
        {"after frame 1", false, 1, 1},
        {"after frame 41", false, 41, 41},
        {"after the last frame", false, 262, 262},
    };
    for (const CancelCase &c : cases) {
        SCOPED_TRACE(c.name);
        CreditsModel model = creditsRoll({firstExample});
        const QString file = pathOf(QStringLiteral("cancelled.avi"));
        progress = {};
        if (c.duringPlanning)
            progress.whilePlanning = [this] { running->cancel(); };
        else
            progress.afterFrames = [this, &c](int frames) {
                if (frames == c.afterFrames)
                    running->cancel();
            };

        const ExportResult result = exportRoll(model, file);
        EXPECT_EQ(result.outcome, ExportOutcome::Cancelled);
        EXPECT_TRUE(result.statusText.isEmpty());
        EXPECT_EQ(result.endText,
                  QStringLiteral("   Make AVI was cancelled: the AVI file '") + file +
                      QStringLiteral("' keeps the frames made before (%1).").arg(c.framesInFile));
        EXPECT_TRUE(prompter.empty());
        EXPECT_EQ(result.framesAdded, c.framesInFile);
        expectPlayable(file, c.framesInFile);
    }
}

TEST_F(AviExportTest, AnUnwritableTargetGivesTheMessageAndNoFile)
{
    const QString targets[] = {pathOf(QStringLiteral("no folder/roll.avi")), temporaryParent()};
    for (const QString &target : targets) {
        SCOPED_TRACE(target.toStdString());
        prompter.clear();
        CreditsModel model = creditsRoll({firstExample});
        const ExportResult result = exportRoll(model, target);
        EXPECT_EQ(result.outcome, ExportOutcome::Failed);
        EXPECT_TRUE(result.statusText.isEmpty());
        EXPECT_EQ(result.framesAdded, 0);
        ASSERT_EQ(prompter.entries().size(), 1u);
        EXPECT_EQ(prompter.entries()[0].icon, MessageIcon::Warning);
        EXPECT_EQ(prompter.entries()[0].text, QStringLiteral("There was an error writing the file."));
    }
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("no folder"))));
}

#ifdef Q_OS_LINUX
TEST_F(AviExportTest, AFullDiskStopsTheExportAndKeepsThePlayableFramesBefore)
{
    CreditsModel model = creditsRoll({firstExample});
    const QString file = pathOf(QStringLiteral("full.avi"));
    ExportResult result;
    {
        // Room for the temporary frame file, not for the whole roll.
        FileSizeLimit limit(3 * 1024 * 1024);
        if (!limit.active())
            GTEST_SKIP() << "file sizes cannot be limited here";
        result = exportRoll(model, file);
    }
    EXPECT_EQ(result.outcome, ExportOutcome::Failed);
    EXPECT_TRUE(result.statusText.isEmpty());
    EXPECT_EQ(messages(), std::vector<QString>{QStringLiteral("There was an error writing the file.")});
    // The file and the reason in the status line: the write that reaches the limit is cut
    // short (the disk is full), or one after it is refused (the system's reason).
    const QString ending =
        QStringLiteral("): it keeps the frames written before (%1).").arg(result.framesAdded);
    const QString prefix = QStringLiteral("   The AVI file '") + file + QStringLiteral("' is not complete (");
    EXPECT_TRUE(result.endText == prefix + QStringLiteral("the disk is full") + ending ||
                result.endText == prefix + QString::fromLocal8Bit(std::strerror(EFBIG)) + ending)
        << result.endText.toStdString();
    EXPECT_GT(result.framesAdded, 0);
    EXPECT_LT(result.framesAdded, 262);
    EXPECT_EQ(result.texts.completed, QString::number(result.framesAdded * 100 / 262) + QLatin1Char('%'))
        << "the export stops at the frame that failed";
    expectPlayable(file, result.framesAdded);
}
#endif

TEST_F(AviExportTest, PastAnOpenDmlSegmentBoundary)
{
    CreditsModel model = creditsRoll({firstExample});
    const QString file = pathOf(QStringLiteral("segments.avi"));
    const ExportResult result = exportRoll(model, file, 1024 * 1024);
    ASSERT_EQ(result.outcome, ExportOutcome::Completed);

    const RiffFile riff = readRiffFile(file);
    ASSERT_TRUE(riff.ok);
    ASSERT_GE(riff.forms.size(), 2u);
    EXPECT_EQ(riff.forms[1].type, "AVIX");
    expectPlayable(file, 262);
}

TEST_F(AviExportTest, NoPlannedPositionMakesNoFile)
{
    Pan hidden = firstExample;
    hidden.hide = true;
    CreditsModel model = creditsRoll({hidden});
    const QString file = pathOf(QStringLiteral("nothing.avi"));
    const ExportResult result = exportRoll(model, file);

    EXPECT_EQ(result.outcome, ExportOutcome::NoFrames);
    EXPECT_TRUE(result.statusText.isEmpty());
    EXPECT_EQ(messages(), std::vector<QString>{noFramesMessage()});
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(progress.composedCalls, 0);
}

// The writer reads the frame file for every frame, pauses included: a file
// spoilt during the rest stops the export at the next frame.
TEST_F(AviExportTest, AFrameFileThatCannotBeReadBackEndsTheExport)
{
    Pan resting = firstExample;
    resting.pause = 3;
    CreditsModel model = creditsRoll({resting});
    const QString file = pathOf(QStringLiteral("unread.avi"));
    QString frameFile;
    progress.afterFrames = [&](int frames) {
        if (frames != 10)
            return;
        frameFile = frameFilePath();
        // Only the user may enter the folder, and it holds the frame file alone.
        const QFileInfo folder(QFileInfo(frameFile).path());
        EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                  QFile::Permissions());
        EXPECT_EQ(QDir(folder.filePath()).entryList(QDir::Files),
                  QStringList{TemporaryFrameFile::fileName()});
        EXPECT_TRUE(writeFileBytes(frameFile, "not a picture"));
    };
    const ExportResult result = exportRoll(model, file);

    EXPECT_EQ(result.outcome, ExportOutcome::Failed);
    EXPECT_TRUE(result.statusText.isEmpty());
    EXPECT_EQ(messages(),
              (std::vector<QString>{QStringLiteral("File is not a supported bitmap format:\n") + frameFile,
                                    QStringLiteral("Could not load picture file '") + frameFile +
                                        QStringLiteral("'.")}));
    EXPECT_EQ(result.framesAdded, 10);
    expectPlayable(file, 10);
}

TEST_F(AviExportTest, AFrameFileThatCannotBeWrittenEndsTheExport)
{
    CreditsModel model = creditsRoll({firstExample});
    const QString file = pathOf(QStringLiteral("unwritten.avi"));
    QString frameFile;
    progress.afterFrames = [&](int frames) {
        if (frames == 40) {
            frameFile = frameFilePath();
            ASSERT_TRUE(QDir(QFileInfo(frameFile).path()).removeRecursively());
        }
    };
    const ExportResult result = exportRoll(model, file);

    EXPECT_EQ(result.outcome, ExportOutcome::Failed);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(
        messages()[0].startsWith(QStringLiteral("The temporary frame file '") + frameFile +
                                 QStringLiteral("' cannot be written, so the AVI file ends before this "
                                                "frame.\n(")))
        << messages()[0].toStdString();
    EXPECT_EQ(result.framesAdded, 40);
    expectPlayable(file, 40);
}

TEST_F(AviExportTest, WithoutATemporaryFolderNothingIsWritten)
{
    CreditsModel model = creditsRoll({firstExample});
    Composer composer(model);
    composer.compose(ComposeOptions::view());
    AviExportOptions options;
    options.temporaryParent = pathOf(QStringLiteral("no such folder"));
    AviExport exporter(model, composer, prompter, options);
    const QString file = pathOf(QStringLiteral("roll.avi"));

    const ExportResult result = exporter.run(file, progress);
    EXPECT_EQ(result.outcome, ExportOutcome::Failed);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(
        messages()[0].startsWith(QStringLiteral("No folder for the temporary frame file can be made")));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(result.viewComposition.modelHeight, 1000);
}

} // namespace
