#include "VideoTools.h"

#include <QProcess>
#include <QStandardPaths>

#include <cmath>

namespace quillaby::testing {

namespace {

struct Output
{
    QByteArray out;
    QString errors;
    bool ok = false;
};

Output run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Output output;
    if (!process.waitForStarted(10000))
        return output;
    process.closeWriteChannel();
    // Read as it comes: decoded video can be larger than a pipe holds.
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(120000);
        output.out += process.readAllStandardOutput();
    }
    output.out += process.readAllStandardOutput();
    output.errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    output.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return output;
}

} // namespace

bool haveFfmpeg()
{
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty();
}

ProbedVideo probeVideo(const QString &path)
{
    const Output output =
        run(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_packets"),
             QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_name,width,height,r_frame_rate,nb_frames,nb_read_packets,pix_fmt,"
                            "profile,sample_aspect_ratio,field_order,color_primaries,color_transfer,"
                            "color_space,color_range,codec_tag_string,bits_per_raw_sample"),
             QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1"), path});
    ProbedVideo video;
    video.ok = output.ok;
    video.errors = output.errors;
    for (const QByteArray &line : output.out.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals);
        const QString value = QString::fromLatin1(line.mid(equals + 1)).trimmed();
        if (key == "codec_name")
            video.codec = value;
        else if (key == "width")
            video.width = value.toInt();
        else if (key == "height")
            video.height = value.toInt();
        else if (key == "r_frame_rate")
            video.frameRate = value;
        else if (key == "nb_frames")
            video.headerFrames = value.toInt();
        else if (key == "nb_read_packets")
            video.frames = value.toInt();
        else if (key == "pix_fmt")
            video.pixelFormat = value;
        else if (key == "profile")
            video.profile = value;
        else if (key == "sample_aspect_ratio")
            video.sampleAspectRatio = value;
        else if (key == "field_order")
            video.fieldOrder = value;
        else if (key == "color_primaries")
            video.colourPrimaries = value;
        else if (key == "color_transfer")
            video.colourTransfer = value;
        else if (key == "color_space")
            video.colourMatrix = value;
        else if (key == "color_range")
            video.colourRange = value;
        else if (key == "codec_tag_string")
            video.codecTag = value;
        else if (key == "bits_per_raw_sample")
            video.bitsPerSample = value.toInt();
    }
    return video;
}

QString keyFrameFlags(const QString &path)
{
    const Output output =
        run(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
             QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("packet=flags"),
             QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    QString flags;
    for (const QByteArray &line : output.out.split('\n')) {
        if (!line.isEmpty())
            flags += line.startsWith('K') ? QLatin1Char('K') : QLatin1Char('_');
    }
    return flags;
}

QByteArray decodeFrames(const QString &path, QString *errors, const QStringList &inputArguments,
                        int frameLimit, const QString &pixelFormat)
{
    QStringList arguments = {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin")};
    arguments += inputArguments;
    arguments += {QStringLiteral("-i"), path};
    if (frameLimit >= 0)
        arguments += {QStringLiteral("-frames:v"), QString::number(frameLimit)};
    arguments += {QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), pixelFormat,
                  QStringLiteral("-")};
    const Output output = run(QStringLiteral("ffmpeg"), arguments);
    if (errors)
        *errors = output.ok ? output.errors : QStringLiteral("ffmpeg failed: ") + output.errors;
    return output.out;
}

int decodedFrameCount(const QString &path, QString *errors)
{
    // framecrc writes one short line per decoded frame.
    const Output output =
        run(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-i"),
             path, QStringLiteral("-f"), QStringLiteral("framecrc"), QStringLiteral("-")});
    if (errors)
        *errors = output.ok ? output.errors : QStringLiteral("ffmpeg failed: ") + output.errors;
    if (!output.ok)
        return -1;
    int frames = 0;
    for (const QByteArray &line : output.out.split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            ++frames;
    }
    return frames;
}

double psnr(const std::uint8_t *a, const std::uint8_t *b, qsizetype bytes)
{
    double squares = 0;
    for (qsizetype i = 0; i < bytes; ++i) {
        const double d = double(a[i]) - double(b[i]);
        squares += d * d;
    }
    if (squares == 0)
        return 100;
    return 10 * std::log10(255.0 * 255.0 * static_cast<double>(bytes) / squares);
}

double lumaPsnr(const std::uint8_t *bgrA, const std::uint8_t *bgrB, qsizetype pixels)
{
    const auto luma = [](const std::uint8_t *bgr) {
        return 0.114 * bgr[0] + 0.587 * bgr[1] + 0.299 * bgr[2];
    };
    double squares = 0;
    for (qsizetype i = 0; i < pixels; ++i) {
        const double d = luma(bgrA + 3 * i) - luma(bgrB + 3 * i);
        squares += d * d;
    }
    if (squares == 0)
        return 100;
    return 10 * std::log10(255.0 * 255.0 * static_cast<double>(pixels) / squares);
}

} // namespace quillaby::testing
