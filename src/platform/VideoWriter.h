#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace quillaby {

// The encodings the writer makes; VideoCodecs.h tells each one's encoder, pixels and files.
enum class VideoCodec
{
    H264,         // H.264 High (libx264), yuv420p, in MP4
    ProRes4444,   // Apple ProRes 4444 (prores_ks), yuva444p10le, in QuickTime
    PngSequence,  // one 8-bit RGBA PNG file per frame
    Hevc,         // HEVC Main 10 (libx265), yuv420p10le, in MP4 or QuickTime tagged hvc1
    ProRes422,    // Apple ProRes 422, yuv422p10le, in QuickTime
    ProRes422Hq,  // Apple ProRes 422 HQ, yuv422p10le, in QuickTime
    DnxhrLb,      // Avid DNxHR LB (dnxhd), yuv422p, in MXF OP1a or QuickTime
    DnxhrSq,      // DNxHR SQ, yuv422p
    DnxhrHq,      // DNxHR HQ, yuv422p
    DnxhrHqx,     // DNxHR HQX, yuv422p10le
    Dnxhr444,     // DNxHR 444, yuv444p10le
    Ffv1,         // FFV1 version 3, lossless RGB(A), in Matroska
    TiffSequence, // one 16-bit RGB(A) TIFF file per frame
    DpxSequence,  // one 10-bit RGB DPX file per frame
    ExrSequence,  // one OpenEXR file per frame: linear light, half floats, premultiplied alpha
};

// The kind of file the packets go in.
enum class VideoFileType
{
    Mp4,
    QuickTime,
    Mxf, // OP1a
    Matroska,
    Pictures, // one file per frame
};

// A fraction such as a frame rate (30000/1001) or the shape of a pixel (16/15).
struct VideoFraction
{
    int numerator = 1;
    int denominator = 1;

    bool operator==(const VideoFraction &) const = default;
};

struct VideoStreamFormat
{
    VideoCodec codec = VideoCodec::H264;
    int width = 720;
    int height = 576;
    VideoFraction frameRate{25, 1};
    // The sample aspect ratio: the width of a pixel over its height, as players show it.
    VideoFraction pixelAspect{1, 1};
    // H.264 and HEVC only: the constant rate factor, 0 (lossless) to 51; lower is better.
    int crf = 18;
    // Formats with an alpha channel (codecCarriesAlpha): the frames' alpha goes into the
    // file. Without it every pixel is opaque.
    bool alpha = false;
    // None: the codec's usual file (codecFileType).
    std::optional<VideoFileType> fileType;
    // Interlaced frames (H.264 and ProRes): which field comes first in time. None: progressive.
    std::optional<bool> topFieldFirst;
};

// Writes video through the FFmpeg libraries, frame by frame. The frames are progressive,
// tagged with the colours of standard-definition video (BT.601; BT.709 from 720 lines
// up), YUV in limited range. MP4 files get their index at the front (faststart);
// QuickTime, MXF and Matroska files carry the colour tags beside the stream's own.
//
// A picture sequence is a set of files, one for each frame: the path is a pattern in which
// "%05d" stands for the frame number from 1 (00001, 00002, ...); nothing else in it is
// special; its folder is made when missing.
//
// Nothing is written under the path itself until close(): the video goes into a
// temporary file beside it (PendingFile), the frames of a sequence into a temporary
// folder beside theirs (PendingFolder). close() completes the file with the frames
// written so far and moves it over the path in one step (the frames of a sequence one
// by one, and frames numbered after the last one, left from a longer sequence of the
// same name, are removed); discard() abandons everything, so a file of the same name
// stays exactly as it was. A file that cannot be completed is removed.
//
// Every call reports a failure as the reason, in words; after a failed frame the writer
// takes no more frames.
class VideoWriter
{
public:
    VideoWriter();
    ~VideoWriter();
    VideoWriter(const VideoWriter &) = delete;
    VideoWriter &operator=(const VideoWriter &) = delete;

    // Creates (or replaces) the file and sets up the encoder.
    [[nodiscard]] std::optional<QString> open(const QString &path, const VideoStreamFormat &format);
    // Appends the frame: width × height in Format_RGB32, Format_ARGB32 or
    // Format_ARGB32_Premultiplied. sameAsBefore: the frame equals the one before, which
    // lets the writer reuse its work.
    [[nodiscard]] std::optional<QString> addFrame(const QImage &frame, bool sameAsBefore = false);
    // Encodes what the encoder still holds, completes the file and puts it in place.
    // Closing twice is harmless.
    [[nodiscard]] std::optional<QString> close();
    // Removes what was written; the path keeps what it held before open().
    void discard();

    bool isOpen() const;
    // Frames taken so far.
    int frameCount() const;

private:
    class Target;
    class ContainerTarget;
    class PngTarget;

    std::unique_ptr<Target> m_target;
};

// The name of frame `number` of a picture sequence (PNG, TIFF, DPX, EXR): the pattern with "%05d" replaced by
// the number in five digits or more.
QString pngSequenceFileName(const QString &pattern, int number);

} // namespace quillaby
