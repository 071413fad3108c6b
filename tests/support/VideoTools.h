#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace quillaby::testing {

// ffmpeg and ffprobe, the reference reader and decoder of the video files the program writes.
bool haveFfmpeg();

// What ffprobe tells about the first video stream of a file; `frames` is counted by reading
// every packet, `headerFrames` is what the headers claim.
struct ProbedVideo
{
    bool ok = false;
    QString codec;
    int width = 0;
    int height = 0;
    QString frameRate; // as a fraction, "25/1"
    int frames = -1;
    int headerFrames = -1;
    QString pixelFormat;       // as the decoder gives it, "yuv420p"
    QString profile;           // "High", "4444"
    QString sampleAspectRatio; // "64:45"
    QString fieldOrder;        // "progressive"
    QString colourPrimaries;
    QString colourTransfer;
    QString colourMatrix;
    QString colourRange;   // "tv" for limited range
    QString codecTag;      // "hvc1"; "[0][0][0][0]" where the file has none
    int bitsPerSample = 0; // as the stream states it, 0 when it does not
    QString errors;        // ffprobe's complaints
};
ProbedVideo probeVideo(const QString &path);

// The key-frame flag of every packet as ffprobe reads them from the index: one letter per
// frame, 'K' for a key frame and '_' otherwise.
QString keyFrameFlags(const QString &path);

// The frames decoded by ffmpeg (all, or the first frameLimit) as raw rows of blue, green, red
// bytes (or of another pixel format, such as "rgba"), top row first, one frame after the other;
// `inputArguments` go before the input (such as "-ss 1"). `errors` receives what ffmpeg
// complained about.
QByteArray decodeFrames(const QString &path, QString *errors = nullptr,
                        const QStringList &inputArguments = {}, int frameLimit = -1,
                        const QString &pixelFormat = QStringLiteral("bgr24"));

// Decodes the whole file with ffmpeg without keeping the pictures; the number of frames
// decoded, -1 when ffmpeg failed. `errors` receives what ffmpeg complained about.
int decodedFrameCount(const QString &path, QString *errors = nullptr);

// Peak signal-to-noise ratio in dB of two equally long byte sequences (8-bit samples);
// 100 for equal ones.
double psnr(const std::uint8_t *a, const std::uint8_t *b, qsizetype bytes);

// The same for the luma (BT.601 weights) of two pictures of blue, green, red bytes. 4:2:0 video
// keeps colour at half the resolution, which on coloured text costs the colours several dB
// that no encoder setting wins back; its luma shows what the encoder itself lost.
double lumaPsnr(const std::uint8_t *bgrA, const std::uint8_t *bgrB, qsizetype pixels);

} // namespace quillaby::testing
