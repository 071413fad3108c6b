#include "VideoEncoder.h"

#include "LinearLight.h"
#include "VideoCodecs.h"
#include "WideSamples.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace quillaby {

namespace {

// How the colours of the YUV formats are meant: BT.601 for standard definition (the
// primaries of 625-line video for 576 lines and more, of 525-line video below), BT.709
// from 720 lines up; the BT.601 transfer curve (that of SMPTE 170M) for both.
struct ColourTags
{
    AVColorPrimaries primaries;
    AVColorTransferCharacteristic transfer;
    AVColorSpace matrix;
    int scalerMatrix; // SWS_CS_*
};

ColourTags colourTagsFor(int height)
{
    if (height >= 720)
        return {AVCOL_PRI_BT709, AVCOL_TRC_BT709, AVCOL_SPC_BT709, SWS_CS_ITU709};
    if (height >= 576)
        return {AVCOL_PRI_BT470BG, AVCOL_TRC_SMPTE170M, AVCOL_SPC_BT470BG, SWS_CS_ITU601};
    return {AVCOL_PRI_SMPTE170M, AVCOL_TRC_SMPTE170M, AVCOL_SPC_SMPTE170M, SWS_CS_SMPTE170M};
}

AVPixelFormat encoderPixelFormat(const VideoStreamFormat &format)
{
    const VideoCodecTraits &traits = codecTraits(format.codec);
    return static_cast<AVPixelFormat>(format.alpha ? traits.alphaPixelFormat : traits.opaquePixelFormat);
}

// The RGB picture sequences are filled here rather than by swscale, which widens 8-bit
// samples by a shift (WideSamples.h) and knows no transfer curves (LinearLight.h).
bool convertsItself(VideoCodec codec)
{
    return codec == VideoCodec::ExrSequence || codec == VideoCodec::TiffSequence ||
           codec == VideoCodec::DpxSequence;
}

bool isYuv(AVPixelFormat format)
{
    const AVPixFmtDescriptor *descriptor = av_pix_fmt_desc_get(format);
    return descriptor && !(descriptor->flags & AV_PIX_FMT_FLAG_RGB);
}

// The colours of the frames as the stream states them: YUV with the matrix and range of
// video; lossless RGB archive copies with the primaries and curve of the same video and an
// RGB matrix. Picture files state nothing (PNG, TIFF and DPX as they always have; EXR is
// linear by definition).
void tagColours(AVCodecContext *context, const VideoStreamFormat &format)
{
    const ColourTags tags = colourTagsFor(format.height);
    if (isYuv(context->pix_fmt)) {
        context->color_primaries = tags.primaries;
        context->color_trc = tags.transfer;
        context->colorspace = tags.matrix;
        context->color_range = AVCOL_RANGE_MPEG;
    } else if (format.codec == VideoCodec::Ffv1) {
        context->color_primaries = tags.primaries;
        context->color_trc = tags.transfer;
        context->colorspace = AVCOL_SPC_RGB;
        context->color_range = AVCOL_RANGE_JPEG;
    }
}

void setOption(AVCodecContext *context, const char *name, const QByteArray &value)
{
    av_opt_set(context->priv_data, name, value.constData(), 0);
}

// x264 keeps every frame it looks ahead at, encodes or refers to, each several times over
// (its planes, their half-pixel planes and a quarter-size copy: 25 to 45 MB a frame at
// 3840 × 2160). Left to itself it encodes as many frames at once as the machine has cores
// and a half, looking 40 frames ahead: well over a gigabyte at 4K. Above 1920 × 1080
// it encodes one frame at a time, with two B-frames (none referred to by others) and two
// reference frames, looking only as far ahead as its B-frames reach: some 300 MB at 4K.
// The rate factor stays; a rolling credits file comes out a fifth smaller, a little below
// the quality of the long look-ahead (52 instead of 56 dB PSNR). Slices in parallel would
// keep the cores busy but nearly double the size of such a file at the same quality.
bool holdsFewFrames(const VideoStreamFormat &format)
{
    return qint64{format.width} * format.height > qint64{1920} * 1080;
}

void configureCodec(AVCodecContext *context, const VideoStreamFormat &format)
{
    const VideoCodecTraits &traits = codecTraits(format.codec);
    if (traits.profile)
        setOption(context, "profile", traits.profile);
    if (traits.rateFactor)
        setOption(context, "crf", QByteArray::number(format.crf));
    if (traits.intraOnly)
        context->gop_size = 1;
    // Frames side by side, each on a core of its own: the frame handed over is encoded
    // while the next one is composed. Its packet comes out some frames later.
    context->thread_type = traits.frameThreads ? FF_THREAD_FRAME : FF_THREAD_SLICE;

    switch (format.codec) {
    case VideoCodec::H264:
        if (format.topFieldFirst)
            setOption(context, "x264-params", *format.topFieldFirst ? "tff=1" : "bff=1");
        if (holdsFewFrames(format)) {
            context->thread_count = 1;
            setOption(context, "x264-params", "rc-lookahead=2:bframes=2:b-pyramid=none:ref=2");
        }
        break;
    case VideoCodec::Hevc:
        // x265 writes its progress lines to stderr itself.
        setOption(context, "x265-params", "log-level=error");
        break;
    case VideoCodec::ProRes4444:
    case VideoCodec::ProRes422:
    case VideoCodec::ProRes422Hq:
        setOption(context, "vendor", "apl0");
        break;
    case VideoCodec::PngSequence:
        setOption(context, "pred", "paeth");
        context->thread_count = 1;
        break;
    case VideoCodec::Ffv1:
        // Version 3 with a checksum on every slice: damage stays in its slice and is found.
        context->level = 3;
        setOption(context, "slicecrc", "1");
        break;
    case VideoCodec::TiffSequence:
        setOption(context, "compression_algo", "deflate");
        break;
    case VideoCodec::ExrSequence:
        setOption(context, "format", "half");
        setOption(context, "compression", "zip16");
        break;
    default:
        break;
    }
}

void configure(AVCodecContext *context, const VideoStreamFormat &format, bool globalHeader)
{
    context->width = format.width;
    context->height = format.height;
    context->pix_fmt = encoderPixelFormat(format);
    context->time_base = AVRational{format.frameRate.denominator, format.frameRate.numerator};
    context->framerate = AVRational{format.frameRate.numerator, format.frameRate.denominator};
    context->sample_aspect_ratio = AVRational{format.pixelAspect.numerator, format.pixelAspect.denominator};
    context->field_order = !format.topFieldFirst   ? AV_FIELD_PROGRESSIVE
                           : *format.topFieldFirst ? AV_FIELD_TT
                                                   : AV_FIELD_BB;
    // Interlaced frames are coded field by field.
    if (format.topFieldFirst)
        context->flags |= AV_CODEC_FLAG_INTERLACED_DCT | AV_CODEC_FLAG_INTERLACED_ME;
    tagColours(context, format);
    if (globalHeader)
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // As many threads as the machine has cores (the libraries' default is one).
    context->thread_count = 0;
    configureCodec(context, format);
}

} // namespace

QString ffmpegErrorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

VideoEncoder::~VideoEncoder()
{
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    sws_freeContext(m_scaler);
    avcodec_free_context(&m_context);
}

std::optional<QString> VideoEncoder::open(const VideoStreamFormat &format, bool globalHeader)
{
    // Failures come back as values; the libraries' own log lines would only clutter stderr.
    av_log_set_level(AV_LOG_QUIET);
    m_format = format;
    const char *name = codecTraits(format.codec).encoder;
    if (format.alpha && !codecCarriesAlpha(format.codec))
        return QStringLiteral("The %1 encoder has no alpha channel.").arg(QLatin1String(name));
    const AVCodec *codec = avcodec_find_encoder_by_name(name);
    if (!codec)
        return QStringLiteral("The FFmpeg libraries have no %1 encoder.").arg(QLatin1String(name));
    m_context = avcodec_alloc_context3(codec);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_context || !m_frame || !m_packet)
        return ffmpegErrorText(AVERROR(ENOMEM));
    configure(m_context, format, globalHeader);
    if (const int result = avcodec_open2(m_context, codec, nullptr); result < 0)
        return QStringLiteral("The %1 encoder cannot be started: %2")
            .arg(QLatin1String(name), ffmpegErrorText(result));

    m_frame->format = m_context->pix_fmt;
    m_frame->width = format.width;
    m_frame->height = format.height;
    // Encoders such as prores_ks write the colours of each frame into it.
    m_frame->color_primaries = m_context->color_primaries;
    m_frame->color_trc = m_context->color_trc;
    m_frame->colorspace = m_context->colorspace;
    m_frame->color_range = m_context->color_range;
    m_frame->sample_aspect_ratio = m_context->sample_aspect_ratio;
    m_frame->interlaced_frame = format.topFieldFirst.has_value();
    m_frame->top_field_first = format.topFieldFirst.value_or(false);
    if (const int result = av_frame_get_buffer(m_frame, 0); result < 0)
        return ffmpegErrorText(result);
    if (convertsItself(format.codec))
        return std::nullopt;
    // 4:2:0 chroma as the average of each 2 × 2 block: on text over a coloured background
    // this comes back closest to the frame given.
    m_scaler = sws_getContext(format.width, format.height, AV_PIX_FMT_BGRA, format.width, format.height,
                              m_context->pix_fmt, SWS_AREA | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    if (!m_scaler)
        return QStringLiteral("No conversion of the frames to the encoder's pixel format.");
    if (isYuv(m_context->pix_fmt)) {
        const int *matrix = sws_getCoefficients(colourTagsFor(format.height).scalerMatrix);
        // From full-range RGB to limited-range YUV.
        sws_setColorspaceDetails(m_scaler, matrix, 1, matrix, 0, 0, 1 << 16, 1 << 16);
    }
    return std::nullopt;
}

bool VideoEncoder::intraOnly() const
{
    return codecTraits(m_format.codec).intraOnly;
}

std::optional<QString> VideoEncoder::convert(const QImage &frame)
{
    if (frame.width() != m_format.width || frame.height() != m_format.height)
        return QStringLiteral("A frame of %1 × %2 pixels does not fit a video of %3 × %4.")
            .arg(frame.width())
            .arg(frame.height())
            .arg(m_format.width)
            .arg(m_format.height);
    // Blue, green, red, alpha bytes: straight alpha when it is kept, opaque otherwise.
    const QImage::Format wanted = m_format.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage pixels = frame.format() == wanted ? frame : frame.convertToFormat(wanted);
    if (pixels.isNull())
        return ffmpegErrorText(AVERROR(ENOMEM));
    // The encoder may still hold the buffers of the frame before.
    if (const int result = av_frame_make_writable(m_frame); result < 0)
        return ffmpegErrorText(result);
    switch (m_format.codec) {
    case VideoCodec::ExrSequence:
        writeLinearLight(pixels, m_frame->data, m_frame->linesize, m_format.alpha);
        break;
    case VideoCodec::TiffSequence:
        writeSixteenBitRgb(pixels, m_frame->data[0], m_frame->linesize[0], m_format.alpha);
        break;
    case VideoCodec::DpxSequence:
        writeTenBitPlanes(pixels, m_frame->data, m_frame->linesize);
        break;
    default: {
        const uint8_t *const source[] = {pixels.constBits()};
        const int sourceStride[] = {static_cast<int>(pixels.bytesPerLine())};
        sws_scale(m_scaler, source, sourceStride, 0, pixels.height(), m_frame->data, m_frame->linesize);
    }
    }
    m_converted = true;
    return std::nullopt;
}

std::optional<QString> VideoEncoder::encode(const QImage &frame, long long index, bool sameAsBefore,
                                            const PacketSink &sink)
{
    if (!sameAsBefore || !m_converted) {
        if (std::optional<QString> failure = convert(frame))
            return failure;
    }
    m_frame->pts = index;
    if (const int result = avcodec_send_frame(m_context, m_frame); result < 0)
        return ffmpegErrorText(result);
    return receivePackets(sink);
}

std::optional<QString> VideoEncoder::finish(const PacketSink &sink)
{
    if (!m_context || !avcodec_is_open(m_context))
        return std::nullopt;
    if (const int result = avcodec_send_frame(m_context, nullptr); result < 0 && result != AVERROR_EOF)
        return ffmpegErrorText(result);
    return receivePackets(sink);
}

std::optional<QString> VideoEncoder::receivePackets(const PacketSink &sink)
{
    for (;;) {
        const int result = avcodec_receive_packet(m_context, m_packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return std::nullopt;
        if (result < 0)
            return ffmpegErrorText(result);
        std::optional<QString> failure = sink(m_packet);
        av_packet_unref(m_packet);
        if (failure)
            return failure;
    }
}

} // namespace quillaby
