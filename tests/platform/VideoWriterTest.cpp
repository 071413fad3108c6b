/*
 * Writes short videos and picture sequences through VideoWriter's open, addFrame and close, then
 * checks what landed on disk with probeVideo, decodeFrames and decodedFrameCount. Frames come
 * either from a SyntheticCredits roll or from alphaFrame, which paints a transparent composition.
 * The fixture skips each test when haveFfmpeg reports false, and gives every test a fresh
 * temporary folder. The tests cover the stream properties of each codec, how close decoded
 * pictures come to the ones given, alpha in PNG and ProRes, refusals and failures, a size-limited
 * disk on Linux, and how PNG file names are built from a pattern.
 */
#include "platform/VideoWriter.h"
#include "FileSizeLimit.h"
#include "SyntheticCredits.h"
#include "VideoTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

// Frame i of the made-up roll, as the exports hand frames over.
QImage creditsFrame(const SyntheticCredits &credits, int i)
{
    // QImage wraps the view's rows without copying them; convertToFormat then makes an image that
    // owns its own pixels, so the result does not depend on the roll's buffer.
    const FrameView view = credits.frame(i);
    return QImage(view.topRow, view.width, view.height, view.stride, QImage::Format_BGR888)
        .convertToFormat(QImage::Format_RGB32);
}

// A frame of a transparent composition: bare background, an opaque box, and a line of
// antialiased text whose edges are partly transparent.
QImage alphaFrame(int width, int height, int shift)
{
    // Everything outside the box and the text keeps alpha 0. The antialiased text supplies the
    // partly transparent pixels that ProResKeepsTheAlpha counts. shift moves both the box and the
    // text down, so frames with different shifts differ.
    QImage frame(width, height, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.fillRect(QRect(100, 100 + shift, 200, 120), QColor(200, 40, 30));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(48);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(QRect(0, 300 + shift, width, 80), Qt::AlignCenter, QStringLiteral("Ravi Okonkwo-Hale"));
    return frame;
}

// Width is not set and keeps VideoStreamFormat's default; the tests expect files 720 pixels wide.
VideoStreamFormat formatOf(VideoCodec codec, int height, VideoFraction rate, VideoFraction aspect,
                           bool alpha = false)
{
    VideoStreamFormat format;
    format.codec = codec;
    format.height = height;
    format.frameRate = rate;
    format.pixelAspect = aspect;
    format.alpha = alpha;
    return format;
}

class VideoWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!haveFfmpeg())
            GTEST_SKIP() << "ffmpeg is not on PATH";
    }

    // Files live in the QTemporaryDir, which is removed together with the fixture, so names can
    // repeat between tests.
    QString pathOf(const QString &name) const { return folder.filePath(name); }

    // Writes the frames, each that equals the one before flagged so, and closes the writer.
    void write(const QString &path, const VideoStreamFormat &format, const std::vector<QImage> &frames)
    {
        // An ASSERT inside this helper leaves only the helper, and the calling test carries on
        // after it. QImage's == compares pixels, so repeated frames such as the rests of
        // restingRoll are passed with the flag set.
        VideoWriter writer;
        ASSERT_EQ(writer.open(path, format), std::nullopt);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const bool same = i > 0 && frames[i] == frames[i - 1];
            ASSERT_EQ(writer.addFrame(frames[i], same), std::nullopt) << "frame " << i;
        }
        ASSERT_EQ(writer.close(), std::nullopt);
        // Flagged repeats count as frames, so the count must match the whole vector.
        EXPECT_EQ(writer.frameCount(), static_cast<int>(frames.size()));
    }

    QTemporaryDir folder;
};

// A short roll that rests at its start and at its end, which the writer is told.
std::vector<QImage> restingRoll(const SyntheticCredits &credits)
{
    // Three copies of frame 0, frames 1 to n-1, then two more copies of the last frame, which
    // gives n + 4 frames; a frameCount() of 8 yields 12.
    std::vector<QImage> frames(3, creditsFrame(credits, 0));
    for (int i = 1; i < credits.frameCount(); ++i)
        frames.push_back(creditsFrame(credits, i));
    frames.insert(frames.end(), 2, frames.back());
    return frames;
}

// One expected probe result per file. primaries is checked against both the colour primaries and
// the matrix.
struct StreamCase
{
    const char *name;
    VideoCodec codec;
    int height;
    VideoFraction rate;
    VideoFraction aspect;
    const char *codecName;
    const char *profile;
    const char *rateText;
    const char *aspectText;
    const char *primaries; // and matrix
};

TEST_F(VideoWriterTest, EachFileStatesItsRateShapeColoursAndEveryFrame)
{
    // The colours follow the frame height, not the codec: the 576-row cases expect bt470bg and the
    // 480-row cases expect smpte170m. The transfer is smpte170m and the range is tv in every case.
    const StreamCase cases[] = {
        {"pal.mp4", VideoCodec::H264, 576, {25, 1}, {16, 15}, "h264", "High", "25/1", "16:15", "bt470bg"},
        {"ntsc.mp4",
         VideoCodec::H264,
         480,
         {30000, 1001},
         {32, 27},
         "h264",
         "High",
         "30000/1001",
         "32:27",
         "smpte170m"},
        {"film.mov",
         VideoCodec::ProRes4444,
         480,
         {24000, 1001},
         {8, 9},
         "prores",
         "4444",
         "24000/1001",
         "8:9",
         "smpte170m"},
        {"pal.mov",
         VideoCodec::ProRes4444,
         576,
         {25, 1},
         {64, 45},
         "prores",
         "4444",
         "25/1",
         "64:45",
         "bt470bg"},
    };
    for (const StreamCase &c : cases) {
        SCOPED_TRACE(c.name);
        const SyntheticCredits credits(c.height, 8);
        const std::vector<QImage> frames = restingRoll(credits);
        const QString path = pathOf(QString::fromLatin1(c.name));
        write(path, formatOf(c.codec, c.height, c.rate, c.aspect), frames);

        const ProbedVideo video = probeVideo(path);
        ASSERT_TRUE(video.ok) << video.errors.toStdString();
        EXPECT_EQ(video.codec, QLatin1String(c.codecName));
        EXPECT_EQ(video.profile, QLatin1String(c.profile));
        EXPECT_EQ(video.width, 720);
        EXPECT_EQ(video.height, c.height);
        EXPECT_EQ(video.frameRate, QLatin1String(c.rateText));
        EXPECT_EQ(video.sampleAspectRatio, QLatin1String(c.aspectText));
        // The rests count here too, so frames flagged as repeats must still appear as frames in
        // the file.
        EXPECT_EQ(video.frames, static_cast<int>(frames.size()));
        EXPECT_EQ(video.fieldOrder, QStringLiteral("progressive"));
        EXPECT_EQ(video.colourPrimaries, QLatin1String(c.primaries));
        EXPECT_EQ(video.colourMatrix, QLatin1String(c.primaries));
        EXPECT_EQ(video.colourTransfer, QStringLiteral("smpte170m"));
        EXPECT_EQ(video.colourRange, QStringLiteral("tv"));
        QString errors;
        // Decoding the whole file must give the same count with no errors reported, which the
        // probe alone does not show.
        EXPECT_EQ(decodedFrameCount(path, &errors), static_cast<int>(frames.size()));
        EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
        // ProRes only has to start with yuva444p, so any suffix after it passes. H.264 must be
        // exactly yuv420p.
        if (c.codec == VideoCodec::ProRes4444)
            EXPECT_TRUE(video.pixelFormat.startsWith(QStringLiteral("yuva444p")))
                << video.pixelFormat.toStdString();
        else
            EXPECT_EQ(video.pixelFormat, QStringLiteral("yuv420p"));
    }
}

// Decoded frames against the frames given, the rests included.
TEST_F(VideoWriterTest, DecodedFramesComeCloseToTheFramesGiven)
{
    const SyntheticCredits credits(576, 12);
    const std::vector<QImage> frames = restingRoll(credits);
    // 4:2:0 H.264 against the luma, 4:4:4 ProRes against the colours as well.
    const struct
    {
        const char *name;
        VideoCodec codec;
        double leastPsnr;
    } cases[] = {{"roll.mp4", VideoCodec::H264, 40}, {"roll.mov", VideoCodec::ProRes4444, 40}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = pathOf(QString::fromLatin1(c.name));
        write(path, formatOf(c.codec, 576, {25, 1}, {16, 15}), frames);
        QString errors;
        // decodeFrames returns all frames back to back at three bytes per pixel, so each frame
        // takes 720 × 576 × 3 = 1,244,160 bytes.
        const QByteArray decoded = decodeFrames(path, &errors);
        ASSERT_TRUE(errors.isEmpty()) << errors.toStdString();
        const qsizetype frameBytes = qsizetype{720} * 576 * 3;
        ASSERT_EQ(decoded.size(), frameBytes * static_cast<qsizetype>(frames.size()));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // constBits is read as one tightly packed block. That holds because a BGR888 row of
            // 720 pixels is 2160 bytes, already a multiple of four, so QImage adds no padding.
            const QImage source = frames[i].convertToFormat(QImage::Format_BGR888);
            const auto *decodedFrame =
                reinterpret_cast<const std::uint8_t *>(decoded.constData()) + frameBytes * qsizetype(i);
            // lumaPsnr takes a pixel count (frameBytes / 3 = 414,720), while psnr takes a byte
            // count.
            const double quality = c.codec == VideoCodec::H264
                                       ? lumaPsnr(source.constBits(), decodedFrame, frameBytes / 3)
                                       : psnr(source.constBits(), decodedFrame, frameBytes);
            EXPECT_GE(quality, c.leastPsnr) << "frame " << i;
        }
    }
}

TEST_F(VideoWriterTest, PngFramesAreTheFramesGivenAlphaIncluded)
{
    // The first two frames are equal, so the second is written flagged as a repeat, yet four files
    // are still expected.
    std::vector<QImage> frames;
    for (int shift : {0, 0, 7, 20})
        frames.push_back(alphaFrame(720, 480, shift));
    // Only the %05d is replaced (see PngSequenceFileName), so the files are named "roll
    // %_00001.png" and so on.
    const QString pattern = pathOf(QStringLiteral("png/roll %_%05d.png"));
    write(pattern, formatOf(VideoCodec::PngSequence, 480, {30000, 1001}, {8, 9}, true), frames);

    EXPECT_EQ(QDir(pathOf(QStringLiteral("png"))).entryList(QDir::Files).size(), 4);
    for (int i = 0; i < 4; ++i) {
        // Padding by hand with "0000" works only for single-digit numbers; for example, i = 3
        // gives "roll %_00004.png".
        const QString name = pathOf(QStringLiteral("png/roll %_0000%1.png").arg(i + 1));
        const QImage png(name);
        ASSERT_FALSE(png.isNull()) << name.toStdString();
        EXPECT_TRUE(png.hasAlphaChannel());
        // The comparison is exact and in straight ARGB32, so colour and alpha must both survive
        // unchanged.
        EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32),
                  frames[i].convertToFormat(QImage::Format_ARGB32))
            << "frame " << i;
    }
    // Probing a single PNG still reports 8:9, so the pixel aspect is stored in each picture file.
    EXPECT_EQ(probeVideo(pathOf(QStringLiteral("png/roll %_00001.png"))).sampleAspectRatio,
              QStringLiteral("8:9"));

    // Without alpha every pixel is opaque, and the colours stay exact.
    const SyntheticCredits credits(576, 2);
    write(pathOf(QStringLiteral("opaque_%05d.png")),
          formatOf(VideoCodec::PngSequence, 576, {25, 1}, {16, 15}), {creditsFrame(credits, 1)});
    const QImage opaque(pathOf(QStringLiteral("opaque_00001.png")));
    EXPECT_EQ(opaque.convertToFormat(QImage::Format_RGB32), creditsFrame(credits, 1));
    // Shifting right by 24 leaves the alpha byte, which must be fully opaque.
    EXPECT_EQ(opaque.pixel(0, 0) >> 24, 255u);
}

TEST_F(VideoWriterTest, ProResKeepsTheAlpha)
{
    std::vector<QImage> frames{alphaFrame(720, 576, 0), alphaFrame(720, 576, 0), alphaFrame(720, 576, 9)};
    const QString path = pathOf(QStringLiteral("alpha.mov"));
    write(path, formatOf(VideoCodec::ProRes4444, 576, {25, 1}, {16, 15}, true), frames);

    QString errors;
    // Asking for rgba gives four bytes per pixel, so three frames make 720 × 576 × 4 × 3 =
    // 4,976,640 bytes.
    const QByteArray rgba = decodeFrames(path, &errors, {}, -1, QStringLiteral("rgba"));
    ASSERT_EQ(rgba.size(), qsizetype{720} * 576 * 4 * 3) << errors.toStdString();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto *frame =
            reinterpret_cast<const std::uint8_t *>(rgba.constData()) + qsizetype{720} * 576 * 4 * i;
        // In RGBA the fourth byte of each pixel is its alpha.
        const auto alphaAt = [&](int x, int y) { return frame[(qsizetype{y} * 720 + x) * 4 + 3]; };
        // worst is the largest alpha difference from the source and may be at most 1. partial
        // counts pixels strictly between 0 and 255 and must exceed 100.
        const QImage straight = frames[static_cast<std::size_t>(i)].convertToFormat(QImage::Format_ARGB32);
        int partial = 0;
        int worst = 0;
        for (int y = 0; y < 576; ++y) {
            for (int x = 0; x < 720; ++x) {
                const int expected = qAlpha(straight.pixel(x, y));
                worst = std::max(worst, std::abs(expected - alphaAt(x, y)));
                partial += expected > 0 && expected < 255;
            }
        }
        // The box spans x 100–300 and y 100–220, moved down by the shift. (5, 5) always lies
        // outside it, and (200, 160) lies inside it for both shift 0 and shift 9.
        EXPECT_EQ(alphaAt(5, 5), 0) << "bare background";
        EXPECT_EQ(alphaAt(200, 160), 255) << "inside the box";
        EXPECT_GT(partial, 100) << "the text has soft edges";
        EXPECT_LE(worst, 1);
    }
}

TEST_F(VideoWriterTest, RefusalsAndFailuresAreReasonsAndLeaveNoBrokenFile)
{
    const SyntheticCredits credits(576, 2);
    const VideoStreamFormat h264 = formatOf(VideoCodec::H264, 576, {25, 1}, {16, 15});
    {
        VideoWriter writer;
        // The folder does not exist. open reports a reason and leaves the writer closed; addFrame
        // on a closed writer also reports one, while close reports none.
        const std::optional<QString> reason = writer.open(pathOf(QStringLiteral("missing/roll.mp4")), h264);
        ASSERT_TRUE(reason.has_value());
        EXPECT_FALSE(writer.isOpen());
        EXPECT_TRUE(writer.addFrame(creditsFrame(credits, 0)).has_value());
        EXPECT_EQ(writer.close(), std::nullopt);
    }
    {
        VideoStreamFormat alpha = h264;
        alpha.alpha = true;
        VideoWriter writer;
        // The refusal comes with this exact message and creates no file.
        EXPECT_EQ(writer.open(pathOf(QStringLiteral("alpha.mp4")), alpha),
                  QStringLiteral("H.264 video has no alpha channel."));
        EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("alpha.mp4"))));
    }
    {
        // A frame of another size ends the video; the frames before it stay playable.
        const QString path = pathOf(QStringLiteral("sizes.mp4"));
        VideoWriter writer;
        ASSERT_EQ(writer.open(path, h264), std::nullopt);
        ASSERT_EQ(writer.addFrame(creditsFrame(credits, 0)), std::nullopt);
        // After a frame of the wrong size, addFrame refuses every later frame, even one of the
        // right size. close still succeeds, keeping the single good frame.
        EXPECT_TRUE(writer.addFrame(QImage(720, 480, QImage::Format_RGB32)).has_value());
        EXPECT_TRUE(writer.addFrame(creditsFrame(credits, 1)).has_value());
        EXPECT_EQ(writer.close(), std::nullopt);
        EXPECT_EQ(writer.frameCount(), 1);
        const ProbedVideo video = probeVideo(path);
        EXPECT_EQ(video.frames, 1) << video.errors.toStdString();
    }
}

#ifdef Q_OS_LINUX
// Only on Linux. The size limit is lifted right after close, before any check runs.
TEST_F(VideoWriterTest, AFullDiskRemovesTheFileThatCannotBeCompletedButKeepsWholePictures)
{
    const SyntheticCredits credits(576, 40);
    {
        // The index at the end of an MP4 file cannot be written: no half file remains.
        const QString path = pathOf(QStringLiteral("full.mp4"));
        VideoWriter writer;
        FileSizeLimit limit(20000);
        ASSERT_TRUE(limit.active());
        ASSERT_EQ(writer.open(path, formatOf(VideoCodec::H264, 576, {25, 1}, {16, 15})), std::nullopt);
        std::optional<QString> failure;
        // The loop stops at the first reason given; close runs either way.
        for (int i = 0; i < credits.frameCount() && !failure; ++i)
            failure = writer.addFrame(creditsFrame(credits, i));
        const std::optional<QString> closing = writer.close();
        limit.lift();
        ASSERT_TRUE(failure || closing);
        // Even if every addFrame succeeded, close must report the failure, and the file must be
        // gone.
        EXPECT_TRUE(closing.has_value());
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    {
        // Picture files are whole or missing.
        VideoWriter writer;
        // The first two frames, the second flagged as a repeat, are written before the limit and
        // become two complete files.
        ASSERT_EQ(writer.open(pathOf(QStringLiteral("full_%05d.png")),
                              formatOf(VideoCodec::PngSequence, 576, {25, 1}, {16, 15})),
                  std::nullopt);
        ASSERT_EQ(writer.addFrame(creditsFrame(credits, 0)), std::nullopt);
        ASSERT_EQ(writer.addFrame(creditsFrame(credits, 0), true), std::nullopt);
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        // Under the limit the next two frames fail, yet close reports nothing, and only the two
        // earlier frames count.
        EXPECT_TRUE(writer.addFrame(creditsFrame(credits, 1)).has_value());
        EXPECT_TRUE(writer.addFrame(creditsFrame(credits, 2)).has_value());
        EXPECT_EQ(writer.close(), std::nullopt);
        limit.lift();
        EXPECT_EQ(writer.frameCount(), 2);
        // Hidden files are listed too, so a leftover partial file of any name would break this
        // equality.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QStringLiteral("full_00001.png"), QStringLiteral("full_00002.png")}));
        // The repeat is still a full file holding frame 0's picture.
        EXPECT_EQ(QImage(pathOf(QStringLiteral("full_00002.png"))).convertToFormat(QImage::Format_RGB32),
                  creditsFrame(credits, 0));
    }
}
#endif

// Each %05d becomes the number padded to five digits, and every occurrence is replaced. Other
// percent sequences such as %/ and %d stay as written, and 30000 fills all five digits.
TEST(PngSequenceFileName, PutsTheNumberWhereThePatternSays)
{
    const struct
    {
        const char *pattern;
        int number;
        const char *name;
    } cases[] = {
        {"roll_%05d.png", 1, "roll_00001.png"},
        {"out/%05d.png", 30000, "out/30000.png"},
        {"100%/take %d_%05d.png", 42, "100%/take %d_00042.png"},
        {"a_%05d_%05d.png", 7, "a_00007_00007.png"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pngSequenceFileName(QString::fromLatin1(c.pattern), c.number), QLatin1String(c.name));
}

} // namespace
