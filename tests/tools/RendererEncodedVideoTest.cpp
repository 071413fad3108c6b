#include "FileBytes.h"
#include "RendererFixture.h"
#include "VideoTools.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace quillaby::testing;

namespace {

// A short roll in a video format, aspect ratio and background colour: a rest of 0.4
// seconds, then 500 pixels a second past large and small names, a framed box in copy mode
// and a bar in xor mode.
QByteArray rollProject(int format, int ratio, int background)
{
    return projectWith(
        QStringLiteral(
            "<format>%1</format><ratio>%2</ratio><background>%3</background><direction>1</direction>")
            .arg(format)
            .arg(ratio)
            .arg(background)
            .toLatin1() +
        "<textmodes><textmode id=\"Big\"><font>Arial</font><size>60</size><style>B</style>"
        "<color>4259839</color><alignment>center</alignment><h>0</h><h2>0</h2><linespace>1</linespace>"
        "<layer>middle</layer></textmode><textmode "
        "id=\"Name\"><font>Arial</font><size>16</size><style>I</style>"
        "<color>16777215</color><alignment>center</alignment><h>0</h><h2>0</h2><linespace>1.2</linespace>"
        "<layer>middle</layer></textmode></textmodes>"
        "<textfields><textfield v=\"40\"><text>IMBER</text><textmode>Big</textmode></textfield>"
        "<textfield v=\"160\"><text>Morag Ellison|Desmond Achterberg|Ravi Okonkwo-Hale</text>"
        "<textmode>Name</textmode></textfield></textfields>"
        "<shapes><shape v=\"300\" h=\"200\"><width>320</width><height>90</height><type>1</type>"
        "<drawmode>13</drawmode><borderstyle>0</borderstyle><fillstyle>0</fillstyle><layer>back</layer>"
        "<borderwidth>3</borderwidth><borderrounding>0</borderrounding><bordercolor>16760440</bordercolor>"
        "<fillcolor>3983615</fillcolor></shape>"
        "<shape v=\"330\" h=\"0\"><width>720</width><height>30</height><type>1</type>"
        "<drawmode>7</drawmode><borderstyle>0</borderstyle><fillstyle>0</fillstyle><layer>front</layer>"
        "<borderwidth>1</borderwidth><borderrounding>0</borderrounding><bordercolor>65535</bordercolor>"
        "<fillcolor>65535</fillcolor></shape></shapes>"
        "<pancontrols><pancontrol v=\"0\"><pause>0.4</pause><vel>500</vel></pancontrol></pancontrols>");
}

constexpr int pal = 1;
constexpr int ntsc = 2;
constexpr int ntscFilm = 3;
constexpr int ratio4x3 = 1;
constexpr int ratio16x9 = 2;
constexpr int black = 1;
constexpr int blue = 2;
constexpr int white = 5;

class RendererEncodedVideoTest : public RendererTest
{
protected:
    void SetUp() override
    {
        RendererTest::SetUp();
        if (!haveFfmpeg())
            GTEST_SKIP() << "ffmpeg is not on PATH";
    }

    QString project(const QString &name, int format, int ratio, int background) const
    {
        return writtenProject(name, rollProject(format, ratio, background));
    }

    // The frames of the project's video: the roll planned in the rows of its delivery.
    int videoFrames(const QString &projectPath, const QStringList &more = {}) const
    {
        return info(projectPath, more)
            .value(QStringLiteral("delivery"))
            .toObject()
            .value(QStringLiteral("positionCount"))
            .toInt();
    }

    // The frames of a PNG sequence as bgr24 rows, one frame after the other.
    static QByteArray pngFrames(const QString &prefix, int frames)
    {
        QByteArray rows;
        for (int i = 0; i < frames; ++i) {
            const QImage png = QImage(prefix + QStringLiteral("%1.png").arg(i + 1, 5, 10, QLatin1Char('0')))
                                   .convertToFormat(QImage::Format_BGR888);
            for (int y = 0; y < png.height(); ++y)
                rows.append(reinterpret_cast<const char *>(png.constScanLine(y)), png.width() * 3);
        }
        return rows;
    }

    // --video target, more options, the project.
    RunResult video(const QString &target, const QString &projectPath, const QStringList &more = {}) const
    {
        RunResult result =
            run(QStringList{QStringLiteral("--video"), target} + more + QStringList{projectPath});
        EXPECT_TRUE(result.messages().isEmpty()) << result.err.toStdString();
        return result;
    }
};

TEST_F(RendererEncodedVideoTest, InfoGivesTheExactRateAndThePixelShape)
{
    const struct
    {
        int format;
        int ratio;
        const char *rate;
        const char *aspect;
    } cases[] = {{pal, ratio4x3, "25/1", "16/15"},
                 {pal, ratio16x9, "25/1", "64/45"},
                 {ntsc, ratio4x3, "30000/1001", "8/9"},
                 {ntscFilm, ratio16x9, "24000/1001", "32/27"}};
    for (const auto &c : cases) {
        const QJsonObject values = info(project(QStringLiteral("roll.qby"), c.format, c.ratio, blue));
        EXPECT_EQ(values.value(QStringLiteral("frameRateFraction")).toString(), QLatin1String(c.rate));
        EXPECT_EQ(values.value(QStringLiteral("pixelAspect")).toString(), QLatin1String(c.aspect));
    }
}

// Every format with the frame count of the plan, the exact rate and the pixel shape that
// shows the frame in its aspect ratio.
TEST_F(RendererEncodedVideoTest, EachFormatHoldsEveryPlannedFrameAtTheExactRate)
{
    const struct
    {
        int format;
        int ratio;
        const char *file;
        const char *codec;
        const char *rate;
        const char *aspect;
    } cases[] = {
        {pal, ratio16x9, "pal.mp4", "h264", "25/1", "64:45"},
        {ntsc, ratio4x3, "ntsc.mp4", "h264", "30000/1001", "8:9"},
        {ntscFilm, ratio16x9, "film.mov", "prores", "24000/1001", "32:27"},
        {pal, ratio4x3, "pal.mov", "prores", "25/1", "16:15"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString roll = project(QStringLiteral("roll.qby"), c.format, c.ratio, blue);
        const QString path = pathOf(QLatin1String(c.file));
        const RunResult result = video(path, roll);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QStringLiteral("Completed: ")));
        const ProbedVideo probed = probeVideo(path);
        EXPECT_EQ(probed.codec, QLatin1String(c.codec));
        EXPECT_EQ(probed.frames, videoFrames(roll));
        EXPECT_EQ(probed.frameRate, QLatin1String(c.rate));
        EXPECT_EQ(probed.sampleAspectRatio, QLatin1String(c.aspect));
        EXPECT_EQ(probed.height, c.format == pal ? 576 : 480);
    }
}

// Against the same frames written losslessly. The letters at the DVD size are drawn sharp from
// their outlines; with the colours subsampled the H.264 frames keep a little less of them
// (37.9 dB, at least 37).
TEST_F(RendererEncodedVideoTest, H264FramesComeCloseToTheAssembledFrames)
{
    const QString roll = project(QStringLiteral("roll.qby"), pal, ratio16x9, black);
    ASSERT_EQ(video(pathOf(QStringLiteral("lossless_%05d.png")), roll).exitCode, 0);
    const QByteArray raw = pngFrames(pathOf(QStringLiteral("lossless_")), videoFrames(roll));
    const QString path = pathOf(QStringLiteral("roll.mp4"));
    ASSERT_EQ(video(path, roll, {QStringLiteral("--crf=18")}).exitCode, 0);
    QString errors;
    const QByteArray decoded = decodeFrames(path, &errors);
    ASSERT_EQ(decoded.size(), raw.size()) << errors.toStdString();
    const qsizetype frameBytes = qsizetype{720} * 576 * 3;
    for (qsizetype i = 0; i < raw.size() / frameBytes; ++i) {
        EXPECT_GE(psnr(reinterpret_cast<const std::uint8_t *>(decoded.constData()) + i * frameBytes,
                       reinterpret_cast<const std::uint8_t *>(raw.constData()) + i * frameBytes, frameBytes),
                  37.0)
            << "frame " << i;
    }
}

// At the DVD size the frames are composed at their own resolution (the exports' tests
// compare them with the assembler's); at NTSC 16:9 their rows are the model's, and they come
// close to the AVI's frames, whose letters are hinted.
TEST_F(RendererEncodedVideoTest, PngFramesComeCloseToTheAviFrames)
{
    const QString roll = project(QStringLiteral("credits roll.qby"), ntsc, ratio16x9, blue);
    const RunResult aviFrames = run({QStringLiteral("--raw-video"), QStringLiteral("-"), roll});
    ASSERT_EQ(aviFrames.exitCode, 0) << aviFrames.err.toStdString();
    const QByteArray &raw = aviFrames.out;
    const int frames = videoFrames(roll);
    ASSERT_EQ(raw.size(), qsizetype{720} * 480 * 3 * frames);

    // A folder: the frames are named after the project.
    const QString folderName = pathOf(QStringLiteral("frames/"));
    ASSERT_EQ(video(folderName, roll).exitCode, 0);
    const QStringList files = QDir(folderName).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), frames);
    EXPECT_EQ(files.first(), QStringLiteral("credits roll_00001.png"));
    EXPECT_EQ(probeVideo(QDir(folderName).filePath(files.first())).sampleAspectRatio,
              QStringLiteral("32:27"));
    for (int i = 0; i < frames; ++i) {
        const QImage png = QImage(QDir(folderName).filePath(files[i])).convertToFormat(QImage::Format_BGR888);
        ASSERT_EQ(png.size(), QSize(720, 480)) << files[i].toStdString();
        QByteArray rows;
        for (int y = 0; y < png.height(); ++y)
            rows.append(reinterpret_cast<const char *>(png.constScanLine(y)), 720 * 3);
        const qsizetype frameBytes = qsizetype{720} * 480 * 3;
        EXPECT_GE(psnr(reinterpret_cast<const std::uint8_t *>(rows.constData()),
                       reinterpret_cast<const std::uint8_t *>(raw.constData()) + frameBytes * i, frameBytes),
                  30.0)
            << "frame " << i;
    }

    // A pattern, and a name with the extension only.
    ASSERT_EQ(video(pathOf(QStringLiteral("take_%05d.png")), roll).exitCode, 0);
    EXPECT_TRUE(
        QFileInfo::exists(pathOf(QStringLiteral("take_%1.png").arg(frames, 5, 10, QLatin1Char('0')))));
    ASSERT_EQ(video(pathOf(QStringLiteral("single.png")), roll).exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(pathOf(QStringLiteral("single_00001.png"))));
}

// Transparent frames: bare background with alpha 0, letters and shapes opaque; laid over
// a plate of a background colour they show the frames composed on that colour.
TEST_F(RendererEncodedVideoTest, TransparentFramesLaidOverAPlateEqualTheFramesComposedOnIt)
{
    for (const int background : {black, white}) {
        SCOPED_TRACE(background);
        const QString roll = project(QStringLiteral("roll%1.qby").arg(background), pal, ratio4x3, background);
        const QString opaque = pathOf(QStringLiteral("opaque%1_").arg(background));
        ASSERT_EQ(video(opaque + QStringLiteral("%05d.png"), roll).exitCode, 0);
        const int frames = videoFrames(roll);
        const QByteArray raw = pngFrames(opaque, frames);
        const QString prefix = pathOf(QStringLiteral("alpha%1_").arg(background));
        ASSERT_EQ(
            video(prefix + QStringLiteral("%05d.png"), roll, {QStringLiteral("--transparent")}).exitCode, 0);
        const qsizetype frameBytes = qsizetype{720} * 576 * 3;
        const int plate = background == white ? 255 : 0;
        int partial = 0;
        for (int i = 0; i < frames; i += 3) {
            const QImage png(prefix + QStringLiteral("%1.png").arg(i + 1, 5, 10, QLatin1Char('0')));
            ASSERT_TRUE(png.hasAlphaChannel());
            const QImage straight = png.convertToFormat(QImage::Format_ARGB32);
            const auto *expected = reinterpret_cast<const std::uint8_t *>(raw.constData()) + frameBytes * i;
            int worst = 0;
            for (int y = 0; y < 576; ++y) {
                const auto *row = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
                for (int x = 0; x < 720; ++x, expected += 3) {
                    const int alpha = qAlpha(row[x]);
                    partial += alpha > 0 && alpha < 255;
                    const auto over = [&](int colour) {
                        return (colour * alpha + plate * (255 - alpha) + 127) / 255;
                    };
                    worst = std::max({worst, std::abs(over(qBlue(row[x])) - expected[0]),
                                      std::abs(over(qGreen(row[x])) - expected[1]),
                                      std::abs(over(qRed(row[x])) - expected[2])});
                }
            }
            EXPECT_LE(worst, 2) << "frame " << i;
        }
        EXPECT_GT(partial, 1000) << "antialiased edges are partly transparent";
    }
}

TEST_F(RendererEncodedVideoTest, ProResCarriesTheAlphaOfTheTransparentFrames)
{
    const QString roll = project(QStringLiteral("roll.qby"), pal, ratio4x3, blue);
    const QString path = pathOf(QStringLiteral("alpha.mov"));
    ASSERT_EQ(video(path, roll, {QStringLiteral("--transparent")}).exitCode, 0);
    const ProbedVideo probed = probeVideo(path);
    EXPECT_EQ(probed.profile, QStringLiteral("4444"));
    EXPECT_TRUE(probed.pixelFormat.startsWith(QStringLiteral("yuva444p")))
        << probed.pixelFormat.toStdString();

    // The first frame, at rest: "IMBER" 60 points high from row 40, nothing at the top left.
    QString errors;
    const QByteArray rgba = decodeFrames(path, &errors, {}, 1, QStringLiteral("rgba"));
    ASSERT_EQ(rgba.size(), qsizetype{720} * 576 * 4) << errors.toStdString();
    const auto alphaAt = [&](int x, int y) {
        return static_cast<std::uint8_t>(rgba[(qsizetype{y} * 720 + x) * 4 + 3]);
    };
    EXPECT_EQ(alphaAt(3, 3), 0);
    EXPECT_EQ(alphaAt(700, 250), 0);
    int opaque = 0;
    for (int y = 40; y < 130; ++y) {
        for (int x = 0; x < 720; ++x)
            opaque += alphaAt(x, y) == 255;
    }
    EXPECT_GT(opaque, 3000) << "inside the large letters";
    EXPECT_EQ(alphaAt(360, 345), 255) << "the box in copy mode";
}

// The roll's one pan control, 500 pixels a second: 20 rows a frame at PAL 4:3; 13.9 at NTSC 4:3
// (5/6 of a row a model row), where 13 and 14 rows a frame would move every frame alike.
TEST_F(RendererEncodedVideoTest, InfoGivesTheRowsPerFrameOfEachPanControl)
{
    const QJsonArray smooth = info(project(QStringLiteral("pal.qby"), pal, ratio4x3, blue))
                                  .value(QStringLiteral("panSpeeds"))
                                  .toArray();
    ASSERT_EQ(smooth.size(), 1);
    const QJsonObject palSpeed = smooth[0].toObject();
    EXPECT_EQ(palSpeed.value(QStringLiteral("v")).toInt(-1), 0);
    EXPECT_EQ(palSpeed.value(QStringLiteral("vel")).toDouble(), 500);
    EXPECT_EQ(palSpeed.value(QStringLiteral("rowsPerFrame")).toDouble(), 20);
    EXPECT_TRUE(palSpeed.value(QStringLiteral("smooth")).toBool());
    EXPECT_TRUE(palSpeed.value(QStringLiteral("smoothSpeeds")).toArray().isEmpty());

    const QJsonObject ntscSpeed = info(project(QStringLiteral("ntsc.qby"), ntsc, ratio4x3, blue))
                                      .value(QStringLiteral("panSpeeds"))
                                      .toArray()[0]
                                      .toObject();
    EXPECT_EQ(ntscSpeed.value(QStringLiteral("rowsPerFrame")).toDouble(), 13.903);
    EXPECT_FALSE(ntscSpeed.value(QStringLiteral("smooth")).toBool(true));
    const QJsonArray nearest = ntscSpeed.value(QStringLiteral("smoothSpeeds")).toArray();
    ASSERT_EQ(nearest.size(), 2);
    EXPECT_EQ(nearest[0].toObject().value(QStringLiteral("vel")).toDouble(), 467.532);
    EXPECT_EQ(nearest[0].toObject().value(QStringLiteral("rowsPerFrame")).toDouble(), 13);
    EXPECT_EQ(nearest[1].toObject().value(QStringLiteral("vel")).toDouble(), 503.496);
    EXPECT_EQ(nearest[1].toObject().value(QStringLiteral("rowsPerFrame")).toDouble(), 14);
}

// Every size with the frame count of the plan at its rate, the exact rate and square pixels.
TEST_F(RendererEncodedVideoTest, EachSizeHoldsEveryPlannedFrameAtItsRate)
{
    const struct
    {
        int format;
        int ratio;
        const char *size;
        const char *rate; // --rate, or none
        const char *file;
        int width;
        int height;
        const char *probedRate;
    } cases[] = {
        {pal, ratio4x3, "1280x720", nullptr, "hd.mp4", 1280, 720, "25/1"},
        {ntsc, ratio16x9, "1920x1080", "59.94", "full.mov", 1920, 1080, "60000/1001"},
        {pal, ratio16x9, "3840x2160", "50", "uhd.mp4", 3840, 2160, "50/1"},
        {ntscFilm, ratio4x3, "DVD", nullptr, "dvd.mp4", 720, 480, "24000/1001"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // Fast, without the rest: a few frames are enough at these sizes.
        const QString roll =
            writtenProject(QStringLiteral("roll.qby"), rollProject(c.format, c.ratio, blue)
                                                           .replace("<pause>0.4</pause><vel>500</vel>",
                                                                    "<pause>0</pause><vel>2000</vel>"));
        QStringList options{QStringLiteral("--size"), QLatin1String(c.size)};
        if (c.rate)
            options << QStringLiteral("--rate") << QLatin1String(c.rate);
        const QString path = pathOf(QLatin1String(c.file));
        const RunResult result = video(path, roll, options);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const ProbedVideo probed = probeVideo(path);
        EXPECT_EQ(probed.width, c.width);
        EXPECT_EQ(probed.height, c.height);
        EXPECT_EQ(probed.frameRate, QLatin1String(c.probedRate));
        EXPECT_EQ(probed.frames, videoFrames(roll, options));
        if (QLatin1String(c.size) != QLatin1String("DVD")) {
            EXPECT_EQ(probed.sampleAspectRatio, QStringLiteral("1:1"));
        }
    }
}

// A 4:3 project at 1280 x 720: the page in the middle, the bars in the background colour.
TEST_F(RendererEncodedVideoTest, A4x3ProjectStandsInTheMiddleOfAWideFrame)
{
    const QString roll = project(QStringLiteral("roll.qby"), pal, ratio4x3, white);
    const RunResult result =
        video(pathOf(QStringLiteral("frames/")), roll, {QStringLiteral("--size=1280x720")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QImage first(pathOf(QStringLiteral("frames/roll_00001.png")));
    ASSERT_EQ(first.size(), QSize(1280, 720));
    // The big yellow title across the middle of the page at row 40 × 1.25.
    bool titleInPage = false;
    for (int x = 160; x < 1120; ++x)
        titleInPage = titleInPage || first.pixel(x, 90) != qRgb(255, 255, 255);
    EXPECT_TRUE(titleInPage);
    for (int y = 0; y < 720; y += 7) {
        EXPECT_EQ(first.pixel(0, y), qRgb(255, 255, 255));
        EXPECT_EQ(first.pixel(1279, y), qRgb(255, 255, 255));
    }
}

// Speeds in rows per frame of the video asked for: at 1920 x 1080 a 16:9 page takes
// 2.25 rows per model row, so 500 pixels a second at 50 frames are 22.5 rows a frame.
TEST_F(RendererEncodedVideoTest, InfoCountsRowsPerFrameAtTheVideosSizeAndRate)
{
    const QJsonObject values = info(project(QStringLiteral("roll.qby"), pal, ratio16x9, blue),
                                    {QStringLiteral("--size=1920x1080"), QStringLiteral("--rate=50")});
    EXPECT_EQ(values.value(QStringLiteral("videoSize")).toString(), QStringLiteral("1920x1080"));
    EXPECT_EQ(values.value(QStringLiteral("videoRate")).toString(), QStringLiteral("50"));
    EXPECT_EQ(values.value(QStringLiteral("videoRowsPerModelRow")).toDouble(), 2.25);
    const QJsonObject pan = values.value(QStringLiteral("panSpeeds")).toArray().at(0).toObject();
    EXPECT_EQ(pan.value(QStringLiteral("rowsPerFrame")).toDouble(), 22.5);
    EXPECT_FALSE(pan.value(QStringLiteral("smooth")).toBool());
    const QJsonArray nearest = pan.value(QStringLiteral("smoothSpeeds")).toArray();
    ASSERT_EQ(nearest.size(), 2);
    EXPECT_EQ(nearest[0].toObject().value(QStringLiteral("vel")).toDouble(), 488.889); // 22 rows
    EXPECT_EQ(nearest[1].toObject().value(QStringLiteral("vel")).toDouble(), 511.111); // 23 rows
}

TEST_F(RendererEncodedVideoTest, WrongVideoOptionsEndWithStatus2)
{
    const QString roll = project(QStringLiteral("roll.qby"), pal, ratio4x3, blue);
    const QStringList cases[] = {
        {QStringLiteral("--video"), pathOf(QStringLiteral("roll.avi")), roll},
        {QStringLiteral("--video"), pathOf(QStringLiteral("roll.mp4")), QStringLiteral("--codec=vp9"), roll},
        {QStringLiteral("--video"), pathOf(QStringLiteral("roll.mp4")), QStringLiteral("--crf=52"), roll},
        {QStringLiteral("--video"), pathOf(QStringLiteral("roll.mp4")), QStringLiteral("--crf=high"), roll},
        {QStringLiteral("--video"), pathOf(QStringLiteral("roll.mov")), QStringLiteral("--crf=20"), roll},
        {QStringLiteral("--video"), pathOf(QStringLiteral("roll.mp4")), QStringLiteral("--transparent"),
         roll},
        {QStringLiteral("--codec=png"), roll},
        {QStringLiteral("--transparent"), roll},
        {QStringLiteral("--video="), roll},
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.contains(QStringLiteral("quillaby-render: ")));
    }
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("roll.m*")}, QDir::Files).isEmpty());

    // A name that says nothing, with the codec given.
    const RunResult given =
        video(pathOf(QStringLiteral("roll.video")), roll, {QStringLiteral("--codec=h264")});
    EXPECT_EQ(given.exitCode, 0);
    EXPECT_EQ(probeVideo(pathOf(QStringLiteral("roll.video"))).codec, QStringLiteral("h264"));
}

TEST_F(RendererEncodedVideoTest, AFileThatCannotBeMadeEndsTheRunWithStatus1)
{
    const QString roll = project(QStringLiteral("roll.qby"), pal, ratio4x3, blue);
    const QString nowhere = pathOf(QStringLiteral("no folder/roll.mp4"));
    const RunResult result = run({QStringLiteral("--video"), nowhere, roll});
    EXPECT_EQ(result.exitCode, 1);
    ASSERT_EQ(result.messages().size(), 1) << result.err.toStdString();
    EXPECT_TRUE(result.messages()[0].startsWith(QStringLiteral("warning: The video file '") + nowhere +
                                                QStringLiteral("' cannot be made.")))
        << result.messages()[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("no folder"))));
}

} // namespace

// --list-presets: the built-in presets, then the user's own from the settings file.
TEST_F(RendererEncodedVideoTest, ListPresetsPrintsEachPresetWithWhatItWrites)
{
    ASSERT_TRUE(
        writeFileBytes(pathOf(QStringLiteral("Quillaby.ini")),
                       "[Delivery Presets]\nCount=1\nPreset1=Grade|1920x1080|24|exr|18|transparent\n"));
    const RunResult result = run({QStringLiteral("--list-presets")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = QString::fromUtf8(result.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[2], QStringLiteral("Editing 1080p — DNxHR HQ\tmxf"));
    EXPECT_EQ(lines[5], QStringLiteral("Finishing — DPX 10-bit\t%05d.dpx"));
    EXPECT_EQ(lines[7], QStringLiteral("Grade\t%05d.exr"));
}

// --preset starts from a named delivery; the name of --video chooses the file it offers.
TEST_F(RendererEncodedVideoTest, APresetMakesItsFormatAtItsSizeWithEveryPlannedFrame)
{
    const QString roll = project(QStringLiteral("roll.qby"), pal, ratio4x3, blue);
    const QString preset = QStringLiteral("--preset=Editing 1080p — DNxHR HQ");
    const int frames = videoFrames(roll, {preset});
    ASSERT_GT(frames, 0);
    for (const char *name : {"edit.mxf", "edit.mov"}) {
        SCOPED_TRACE(name);
        const QString path = pathOf(QString::fromLatin1(name));
        EXPECT_EQ(video(path, roll, {preset}).exitCode, 0);
        const ProbedVideo probed = probeVideo(path);
        EXPECT_EQ(probed.codec, QStringLiteral("dnxhd"));
        EXPECT_EQ(probed.profile, QStringLiteral("DNXHR HQ"));
        EXPECT_EQ(probed.width, 1920);
        EXPECT_EQ(probed.height, 1080);
        EXPECT_EQ(probed.frameRate, QStringLiteral("25/1"));
        EXPECT_EQ(probed.frames, frames);
        EXPECT_EQ(probed.colourPrimaries, QStringLiteral("bt709"));
    }

    const RunResult unknown = run({QStringLiteral("--video"), pathOf(QStringLiteral("x.mxf")),
                                   QStringLiteral("--preset=Nothing"), roll});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("No delivery preset is named 'Nothing'")))
        << unknown.err.toStdString();
    const RunResult noAlpha = run(
        {QStringLiteral("--video"), pathOf(QStringLiteral("x.dpx")), QStringLiteral("--transparent"), roll});
    EXPECT_EQ(noAlpha.exitCode, 2);
    EXPECT_FALSE(QFile::exists(pathOf(QStringLiteral("x_00001.dpx"))));
}
