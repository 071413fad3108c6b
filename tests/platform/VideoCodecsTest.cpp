#include "platform/VideoCodecs.h"
#include "VideoTools.h"
#include "platform/LinearLight.h"
#include "platform/VideoWriter.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

// A frame of a roll: a page of grey 128 (or bare, transparent), a white bar and a red box
// that move down `shift` rows.
QImage rollFrame(QSize size, int shift, bool bare = false)
{
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(bare ? QColor(Qt::transparent) : QColor(128, 128, 128));
    QPainter painter(&frame);
    painter.fillRect(QRect(size.width() / 4, 40 + shift, size.width() / 2, 24), Qt::white);
    painter.fillRect(QRect(size.width() / 3, 120 + shift, 80, 60), QColor(200, 40, 30));
    return frame;
}

// Frames of a roll that rests at its start and its end, as the exports give them.
std::vector<QImage> restingFrames(QSize size, bool bare = false)
{
    std::vector<QImage> frames(3, rollFrame(size, 0, bare));
    for (int i = 1; i <= 5; ++i)
        frames.push_back(rollFrame(size, 2 * i, bare));
    frames.insert(frames.end(), 3, frames.back());
    return frames;
}

class VideoCodecsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!haveFfmpeg())
            GTEST_SKIP() << "ffmpeg is not on PATH";
    }

    // Writes the frames, each that equals the one before flagged so, and closes the writer.
    void write(const QString &path, const VideoStreamFormat &format, const std::vector<QImage> &frames)
    {
        VideoWriter writer;
        ASSERT_EQ(writer.open(path, format), std::nullopt);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const bool same = i > 0 && frames[i] == frames[i - 1];
            ASSERT_EQ(writer.addFrame(frames[i], same), std::nullopt) << "frame " << i;
        }
        ASSERT_EQ(writer.close(), std::nullopt);
        EXPECT_EQ(writer.frameCount(), static_cast<int>(frames.size()));
    }

    QString pathOf(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

VideoStreamFormat formatOf(VideoCodec codec, QSize size, VideoFraction rate, bool alpha = false,
                           std::optional<VideoFileType> file = std::nullopt)
{
    VideoStreamFormat format;
    format.codec = codec;
    format.width = size.width();
    format.height = size.height();
    format.frameRate = rate;
    format.alpha = alpha;
    format.fileType = file;
    return format;
}

struct CodecCase
{
    const char *name; // a pattern with %05d for a picture sequence
    VideoCodec codec;
    std::optional<VideoFileType> file;
    QSize size;
    VideoFraction rate;
    bool alpha;
    const char *codecName;
    const char *profile; // empty where ffprobe names none
    const char *pixelFormat;
    const char *primaries; // empty where the file states none
    const char *codecTag;  // empty: not checked
    // QuickTime files of DNxHR have no field atom in this FFmpeg: the stream alone says it.
    const char *fieldOrder = "progressive";
};

const QSize hd(1280, 720);
const QSize pal(720, 576);
const QSize ntsc(720, 480);

// Every new encoding in each file it goes in: what a reader of the file is told.
const CodecCase codecCases[] = {
    {"hevc.mp4", VideoCodec::Hevc, {}, hd, {24, 1}, false, "hevc", "Main 10", "yuv420p10le", "bt709", "hvc1"},
    {"hevc.mov",
     VideoCodec::Hevc,
     VideoFileType::QuickTime,
     pal,
     {25, 1},
     false,
     "hevc",
     "Main 10",
     "yuv420p10le",
     "bt470bg",
     "hvc1"},
    {"prores422.mov",
     VideoCodec::ProRes422,
     {},
     hd,
     {30000, 1001},
     false,
     "prores",
     "Standard",
     "yuv422p10le",
     "bt709",
     "apcn"},
    {"prores422hq.mov",
     VideoCodec::ProRes422Hq,
     {},
     pal,
     {25, 1},
     false,
     "prores",
     "HQ",
     "yuv422p10le",
     "bt470bg",
     "apch"},
    {"lb.mxf", VideoCodec::DnxhrLb, {}, hd, {25, 1}, false, "dnxhd", "DNXHR LB", "yuv422p", "bt709", ""},
    {"sq.mxf",
     VideoCodec::DnxhrSq,
     {},
     hd,
     {24000, 1001},
     false,
     "dnxhd",
     "DNXHR SQ",
     "yuv422p",
     "bt709",
     ""},
    {"hq.mxf", VideoCodec::DnxhrHq, {}, hd, {24, 1}, false, "dnxhd", "DNXHR HQ", "yuv422p", "bt709", ""},
    {"hqx.mxf",
     VideoCodec::DnxhrHqx,
     {},
     hd,
     {50, 1},
     false,
     "dnxhd",
     "DNXHR HQX",
     "yuv422p10le",
     "bt709",
     ""},
    {"444.mxf",
     VideoCodec::Dnxhr444,
     {},
     hd,
     {60000, 1001},
     false,
     "dnxhd",
     "DNXHR 444",
     "yuv444p10le",
     "bt709",
     ""},
    {"hq.mov",
     VideoCodec::DnxhrHq,
     VideoFileType::QuickTime,
     ntsc,
     {30000, 1001},
     false,
     "dnxhd",
     "DNXHR HQ",
     "yuv422p",
     "smpte170m",
     "AVdh",
     "unknown"},
    {"archive.mkv", VideoCodec::Ffv1, {}, hd, {25, 1}, false, "ffv1", "", "bgr0", "bt709", ""},
    {"archive-alpha.mkv", VideoCodec::Ffv1, {}, pal, {25, 1}, true, "ffv1", "", "bgra", "bt470bg", ""},
    {"tiff_%05d.tif", VideoCodec::TiffSequence, {}, hd, {25, 1}, false, "tiff", "", "rgb48le", "", ""},
    {"tiffa_%05d.tif", VideoCodec::TiffSequence, {}, hd, {25, 1}, true, "tiff", "", "rgba64le", "", ""},
    {"dpx_%05d.dpx", VideoCodec::DpxSequence, {}, hd, {25, 1}, false, "dpx", "", "gbrp10le", "", ""},
    {"exr_%05d.exr", VideoCodec::ExrSequence, {}, hd, {25, 1}, true, "exr", "", "gbrapf32le", "", ""},
};

} // namespace

TEST_F(VideoCodecsTest, EachEncodingStatesItsCodecProfilePixelsRateColoursAndEveryFrame)
{
    for (const CodecCase &c : codecCases) {
        SCOPED_TRACE(c.name);
        const std::vector<QImage> frames = restingFrames(c.size);
        const QString path = pathOf(QString::fromLatin1(c.name));
        write(path, formatOf(c.codec, c.size, c.rate, c.alpha, c.file), frames);
        if (HasFatalFailure())
            return;
        const bool sequence = isPictureSequence(c.codec);
        const ProbedVideo video = probeVideo(sequence ? pngSequenceFileName(path, 1) : path);
        ASSERT_TRUE(video.ok) << video.errors.toStdString();
        EXPECT_EQ(video.codec, QLatin1String(c.codecName));
        if (*c.profile) {
            EXPECT_EQ(video.profile, QLatin1String(c.profile));
        }
        EXPECT_EQ(video.pixelFormat, QLatin1String(c.pixelFormat));
        EXPECT_EQ(video.width, c.size.width());
        EXPECT_EQ(video.height, c.size.height());
        if (*c.codecTag) {
            EXPECT_EQ(video.codecTag, QLatin1String(c.codecTag));
        }
        if (sequence) {
            EXPECT_EQ(QDir(folder.path())
                          .entryList({QString::fromLatin1(c.name).replace(QStringLiteral("%05d"),
                                                                          QStringLiteral("*"))})
                          .size(),
                      static_cast<qsizetype>(frames.size()));
            continue;
        }
        EXPECT_EQ(video.frameRate, QStringLiteral("%1/%2").arg(c.rate.numerator).arg(c.rate.denominator));
        EXPECT_EQ(video.frames, static_cast<int>(frames.size()));
        EXPECT_EQ(video.fieldOrder, QLatin1String(c.fieldOrder));
        EXPECT_EQ(video.colourPrimaries, QLatin1String(c.primaries));
        QString errors;
        EXPECT_EQ(decodedFrameCount(path, &errors), static_cast<int>(frames.size()));
        EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    }
}

// The frames that rest repeat the packet of the frame before, also where the encoder gives
// that packet some frames later (frame threads): each decoded frame is the frame given.
TEST_F(VideoCodecsTest, RestsComeOutAsTheFramesGivenWhereFramesAreEncodedSideBySide)
{
    const std::vector<QImage> frames = restingFrames(pal);
    for (const VideoCodec codec : {VideoCodec::ProRes422Hq, VideoCodec::DnxhrHq, VideoCodec::Ffv1}) {
        SCOPED_TRACE(codecTraits(codec).encoder);
        const QString path =
            pathOf(QStringLiteral("rest-%1.%2")
                       .arg(static_cast<int>(codec))
                       .arg(codec == VideoCodec::Ffv1 ? QStringLiteral("mkv") : QStringLiteral("mov")));
        write(path,
              formatOf(codec, pal, {25, 1}, false,
                       codec == VideoCodec::Ffv1 ? std::nullopt : std::optional(VideoFileType::QuickTime)),
              frames);
        const QByteArray decoded = decodeFrames(path);
        const qsizetype frameBytes = qsizetype{pal.width()} * pal.height() * 3;
        ASSERT_EQ(decoded.size(), frameBytes * static_cast<qsizetype>(frames.size()));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const QImage expected = frames[i].convertToFormat(QImage::Format_BGR888);
            const auto *got = reinterpret_cast<const std::uint8_t *>(decoded.constData()) +
                              frameBytes * static_cast<qsizetype>(i);
            const double quality = psnr(got, expected.constBits(), frameBytes);
            EXPECT_GT(quality, 38.0) << "frame " << i;
        }
    }
}

// OpenEXR holds light: the page grey of 128 reads as the sRGB curve's 0.2158; alpha is
// premultiplied, and 0 on the bare page.
TEST_F(VideoCodecsTest, ExrHoldsLinearLightWithPremultipliedAlpha)
{
    EXPECT_NEAR(linearFromSrgb(128), 0.2158f, 0.0001f);
    EXPECT_EQ(linearFromSrgb(0), 0.0f);
    EXPECT_EQ(linearFromSrgb(255), 1.0f);

    QImage frame(64, 32, QImage::Format_ARGB32);
    frame.fill(QColor(128, 128, 128));
    frame.setPixelColor(0, 0, QColor(0, 0, 0, 0));         // bare page
    frame.setPixelColor(1, 0, QColor(255, 255, 255, 128)); // half-covered white
    const QString pattern = pathOf(QStringLiteral("light_%05d.exr"));
    write(pattern, formatOf(VideoCodec::ExrSequence, frame.size(), {25, 1}, true), {frame});
    QString errors;
    const QByteArray pixels =
        decodeFrames(pngSequenceFileName(pattern, 1), &errors, {}, -1, QStringLiteral("gbrapf32le"));
    ASSERT_EQ(pixels.size(), qsizetype{64} * 32 * 4 * 4) << errors.toStdString();
    const auto planeValue = [&](int plane, int x, int y) {
        float value = 0;
        std::memcpy(&value, pixels.constData() + ((qsizetype{plane} * 32 + y) * 64 + x) * 4, sizeof value);
        return value;
    };
    EXPECT_NEAR(planeValue(0, 10, 10), 0.2158f, 0.001f); // green of the grey page
    EXPECT_NEAR(planeValue(2, 10, 10), 0.2158f, 0.001f); // red
    EXPECT_NEAR(planeValue(3, 10, 10), 1.0f, 0.001f);
    EXPECT_EQ(planeValue(3, 0, 0), 0.0f);
    EXPECT_EQ(planeValue(0, 0, 0), 0.0f);
    EXPECT_NEAR(planeValue(3, 1, 0), 128.0f / 255.0f, 0.001f);
    EXPECT_NEAR(planeValue(0, 1, 0), 128.0f / 255.0f, 0.002f); // white light, premultiplied
}

// DPX keeps 10 bits a sample: grey 128 reads as 514 and white as 1023, peak white.
TEST_F(VideoCodecsTest, DpxHoldsTenBitSamples)
{
    const QString pattern = pathOf(QStringLiteral("grade_%05d.dpx"));
    write(pattern, formatOf(VideoCodec::DpxSequence, QSize(64, 80), {25, 1}), {rollFrame(QSize(64, 80), 0)});
    const QString first = pngSequenceFileName(pattern, 1);
    EXPECT_EQ(probeVideo(first).bitsPerSample, 10);
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(2048);
    // The image element's bit size, a byte at offset 803 of the header.
    EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(header.at(803))), 10);
    const QByteArray pixels = decodeFrames(first, nullptr, {}, -1, QStringLiteral("gbrp10le"));
    ASSERT_GE(pixels.size(), 2);
    const int sample =
        static_cast<unsigned char>(pixels.at(0)) | (static_cast<unsigned char>(pixels.at(1)) << 8);
    EXPECT_EQ(sample, 514);
    const qsizetype onWhiteBar = (qsizetype{50} * 64 + 32) * 2;
    EXPECT_EQ(static_cast<unsigned char>(pixels.at(onWhiteBar)) |
                  (static_cast<unsigned char>(pixels.at(onWhiteBar + 1)) << 8),
              1023);
}

// Where a format carries alpha, the bare page is transparent in the file.
TEST_F(VideoCodecsTest, TheBarePageIsTransparentInEveryFormatWithAlpha)
{
    const QSize size(160, 240);
    const std::vector<QImage> frames = {rollFrame(size, 0, true)};
    for (const auto &[codec, name] :
         {std::pair{VideoCodec::ProRes4444, "bare.mov"}, std::pair{VideoCodec::Ffv1, "bare.mkv"},
          std::pair{VideoCodec::PngSequence, "bare_%05d.png"},
          std::pair{VideoCodec::TiffSequence, "bare_%05d.tif"},
          std::pair{VideoCodec::ExrSequence, "bare_%05d.exr"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(codecCarriesAlpha(codec));
        const QString path = pathOf(QString::fromLatin1(name));
        write(path, formatOf(codec, size, {25, 1}, true), frames);
        const QString file = isPictureSequence(codec) ? pngSequenceFileName(path, 1) : path;
        const QByteArray rgba = decodeFrames(file, nullptr, {}, 1, QStringLiteral("rgba"));
        ASSERT_EQ(rgba.size(), qsizetype{size.width()} * size.height() * 4);
        EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(rgba.at(3))), 0) << "bare page";
        const qsizetype onBar = (qsizetype{50} * size.width() + size.width() / 2) * 4;
        EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(rgba.at(onBar + 3))), 255) << "white bar";
    }
}

TEST_F(VideoCodecsTest, FormatsRefuseFilesAndAlphaTheyCannotCarry)
{
    VideoWriter writer;
    EXPECT_TRUE(writer.open(pathOf(QStringLiteral("a.mp4")),
                            formatOf(VideoCodec::DnxhrHq, hd, {25, 1}, false, VideoFileType::Mp4)));
    VideoWriter alpha;
    EXPECT_TRUE(
        alpha.open(pathOf(QStringLiteral("b.mxf")), formatOf(VideoCodec::DnxhrHq, hd, {25, 1}, true)));
    VideoWriter dpx;
    EXPECT_TRUE(
        dpx.open(pathOf(QStringLiteral("c_%05d.dpx")), formatOf(VideoCodec::DpxSequence, hd, {25, 1}, true)));
    EXPECT_FALSE(QFile::exists(pathOf(QStringLiteral("a.mp4"))));
    EXPECT_FALSE(QFile::exists(pathOf(QStringLiteral("b.mxf"))));
}
