/*
 * A constant table with one row of encoder settings for each codec, in the order of the codec
 * enumeration. Every lookup is a plain array index by the codec's value, and a compile-time check
 * makes sure that row i really holds codec i. The helper functions all read through codecTraits.
 * Alpha support is whether the row names an alpha pixel format. A file type fits when it is the
 * row's usual or other file. A stream format without its own file type falls back to the codec's
 * usual one.
 */
#include "VideoCodecs.h"

#include <array>
#include <cstddef>

extern "C" {
#include <libavutil/pixfmt.h>
}

namespace quillaby {

namespace {

// Short aliases keep each table row on one or two lines.
constexpr VideoFileType mp4 = VideoFileType::Mp4;
constexpr VideoFileType mov = VideoFileType::QuickTime;
constexpr VideoFileType mxf = VideoFileType::Mxf;
constexpr VideoFileType mkv = VideoFileType::Matroska;
constexpr VideoFileType pictures = VideoFileType::Pictures;
// An int because the pixel-format fields of the traits are plain ints.
constexpr int none = AV_PIX_FMT_NONE;

// In the order of VideoCodec. ProRes 4444 keeps its alpha plane also when opaque, as it
// always has. ProRes and DNxHR encode frames side by side (their packets come out later,
// in order); H.264 and HEVC thread inside the encoder; FFV1 in slices; the picture
// encoders one frame at a time.
constexpr std::array<VideoCodecTraits, 15> traits{{
    {VideoCodec::H264, "libx264", nullptr, AV_PIX_FMT_YUV420P, none, mp4, mp4, false, false, true},
    {VideoCodec::ProRes4444, "prores_ks", "4444", AV_PIX_FMT_YUVA444P10LE, AV_PIX_FMT_YUVA444P10LE, mov, mov,
     true, true, false},
    {VideoCodec::PngSequence, "png", nullptr, AV_PIX_FMT_RGBA, AV_PIX_FMT_RGBA, pictures, pictures, true,
     false, false},
    {VideoCodec::Hevc, "libx265", "main10", AV_PIX_FMT_YUV420P10LE, none, mp4, mov, false, false, true},
    {VideoCodec::ProRes422, "prores_ks", "standard", AV_PIX_FMT_YUV422P10LE, none, mov, mov, true, true,
     false},
    {VideoCodec::ProRes422Hq, "prores_ks", "hq", AV_PIX_FMT_YUV422P10LE, none, mov, mov, true, true, false},
    {VideoCodec::DnxhrLb, "dnxhd", "dnxhr_lb", AV_PIX_FMT_YUV422P, none, mxf, mov, true, true, false},
    {VideoCodec::DnxhrSq, "dnxhd", "dnxhr_sq", AV_PIX_FMT_YUV422P, none, mxf, mov, true, true, false},
    {VideoCodec::DnxhrHq, "dnxhd", "dnxhr_hq", AV_PIX_FMT_YUV422P, none, mxf, mov, true, true, false},
    {VideoCodec::DnxhrHqx, "dnxhd", "dnxhr_hqx", AV_PIX_FMT_YUV422P10LE, none, mxf, mov, true, true, false},
    {VideoCodec::Dnxhr444, "dnxhd", "dnxhr_444", AV_PIX_FMT_YUV444P10LE, none, mxf, mov, true, true, false},
    {VideoCodec::Ffv1, "ffv1", nullptr, AV_PIX_FMT_BGR0, AV_PIX_FMT_BGRA, mkv, mkv, true, false, false},
    {VideoCodec::TiffSequence, "tiff", nullptr, AV_PIX_FMT_RGB48LE, AV_PIX_FMT_RGBA64LE, pictures, pictures,
     true, false, false},
    {VideoCodec::DpxSequence, "dpx", nullptr, AV_PIX_FMT_GBRP10LE, none, pictures, pictures, true, false,
     false},
    {VideoCodec::ExrSequence, "exr", nullptr, AV_PIX_FMT_GBRPF32LE, AV_PIX_FMT_GBRAPF32LE, pictures, pictures,
     true, false, false},
}};

// constexpr so that the static_assert below can run it while compiling; a row out of place stops
// the build instead of handing back another codec's settings.
constexpr bool inCodecOrder()
{
    for (std::size_t i = 0; i < traits.size(); ++i) {
        if (static_cast<std::size_t>(traits[i].codec) != i)
            return false;
    }
    return true;
}
static_assert(inCodecOrder(), "one row a codec, in the order of VideoCodec");

} // namespace

const VideoCodecTraits &codecTraits(VideoCodec codec)
{
    // No bounds check: codec must be one of the enumerators that has a row, which the
    // static_assert ties to the table's order.
    return traits[static_cast<std::size_t>(codec)];
}

bool codecCarriesAlpha(VideoCodec codec)
{
    // H.264, for example, has none in this field and so gives false; ProRes 4444 gives true.
    return codecTraits(codec).alphaPixelFormat != AV_PIX_FMT_NONE;
}

VideoFileType codecFileType(VideoCodec codec)
{
    return codecTraits(codec).usualFile;
}

bool fileTypeFits(VideoCodec codec, VideoFileType type)
{
    const VideoCodecTraits &codecTraits = quillaby::codecTraits(codec);
    // otherFile repeats usualFile for codecs with one file, so H.264 fits only MP4, while HEVC
    // fits MP4 or QuickTime.
    return type == codecTraits.usualFile || type == codecTraits.otherFile;
}

bool isPictureSequence(VideoCodec codec)
{
    return codecFileType(codec) == VideoFileType::Pictures;
}

VideoFileType fileTypeOf(const VideoStreamFormat &format)
{
    // A DNxHR HQ format that names no file type goes to MXF, its usual file.
    return format.fileType.value_or(codecFileType(format.codec));
}

} // namespace quillaby
