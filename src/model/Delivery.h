#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace quillaby {

// The formats a roll is delivered in as video (DeliveryChoices.h tells their facts).
enum class DeliveryFormat
{
    H264,         // H.264 (libx264) in an MP4 file, yuv420p
    ProRes4444,   // Apple ProRes 4444 (prores_ks) in a QuickTime file, yuva444p10le
    PngSequence,  // one RGBA PNG file per frame
    Hevc,         // HEVC Main 10 (libx265) in MP4 or QuickTime
    ProRes422,    // Apple ProRes 422 in QuickTime
    ProRes422Hq,  // Apple ProRes 422 HQ in QuickTime
    DnxhrLb,      // Avid DNxHR LB in MXF OP1a or QuickTime
    DnxhrSq,      // DNxHR SQ
    DnxhrHq,      // DNxHR HQ
    DnxhrHqx,     // DNxHR HQX, 10-bit
    Dnxhr444,     // DNxHR 444, 10-bit
    Ffv1,         // FFV1 lossless in Matroska
    TiffSequence, // one 16-bit RGB(A) TIFF file per frame
    DpxSequence,  // one 10-bit DPX file per frame
    ExrSequence,  // one OpenEXR file per frame, linear light in half floats
};

// A frame rate exactly, as a fraction: 30000/1001.
struct RateFraction
{
    int numerator = 1;
    int denominator = 1;

    bool operator==(const RateFraction &) const = default;
};

// A frame size of the video: the DVD frame of the project's format (720 × 576 or
// 720 × 480, the frame of Make AVI), or a frame of square pixels: 1280 × 720,
// 1920 × 1080, 3840 × 2160. Each is composed at its own resolution.
struct VideoSize
{
    // "DVD", "1280x720", "1920x1080" or "3840x2160": the words of the project file and
    // of the renderer's --size.
    QString key = QStringLiteral("DVD");
    // Empty for the DVD frame, whose height follows the project's video format.
    QSize frame;

    bool isDvd() const { return frame.isEmpty(); }
    bool operator==(const VideoSize &) const = default;
};

// A frame rate: exactly as the file states it, and as the roll is planned at (the
// planner counts NTSC rates as 29.97 and 23.976, as for the AVI).
struct VideoRate
{
    // "25", "29.97", "23.976", "24", "50" or "59.94".
    QString key;
    RateFraction exact;
    double perSecond = 25;

    bool operator==(const VideoRate &) const = default;
};

// What a project is delivered as: the video that Export Video and the renderer's
// --video make of it unless told otherwise, and the frames whose rows the judder
// guard and the fit to a duration count.
struct Delivery
{
    static constexpr int lowestCrf = 0;
    static constexpr int highestCrf = 51;
    static constexpr int defaultCrf = 18;

    VideoSize size;
    // None: the rate of the project's video format. The DVD frame always keeps that rate.
    std::optional<VideoRate> rate;
    DeliveryFormat format = DeliveryFormat::H264;
    // H.264 and HEVC: the constant rate factor, lowestCrf (lossless) to highestCrf; lower
    // is better.
    int crf = defaultCrf;
    // Formats with alpha (formatCarriesAlpha): the page background transparent, everything
    // on it opaque.
    bool transparent = false;
    // Interlaced, where the size, rate and format offer it (offersInterlace): each frame
    // woven from two fields sampled half a frame apart.
    bool interlaced = false;

    bool operator==(const Delivery &) const = default;
    // Transparent, and in a format that carries it.
    bool hasAlpha() const;
};

} // namespace quillaby
