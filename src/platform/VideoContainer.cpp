/*
 * Writes one video stream into a libavformat output file. The calls go in order: create allocates
 * the context, wantsGlobalHeader informs the encoder's setup, start opens the file and writes the
 * header, write stores each packet, and finish writes the trailer and closes the file. The file
 * counts as open while the context holds an I/O handle, and isOpen, finish and the destructor all
 * test that. A file still open when the object goes is closed and removed. Packet times are
 * rescaled from the encoder's time base, saved in start, to the stream's.
 */
#include "VideoContainer.h"

#include "VideoEncoder.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace quillaby {

namespace {

const char *containerName(VideoFileType type)
{
    switch (type) {
    case VideoFileType::QuickTime:
        return "mov";
    case VideoFileType::Mxf:
        return "mxf";
    case VideoFileType::Matroska:
        return "matroska";
    // Every other type, MP4 included, gets the MP4 muxer.
    default:
        return "mp4";
    }
}

// Both are written by the same muxer family, which is what the hvc1 tag and movflags below apply
// to.
bool isQuickTimeFamily(VideoFileType type)
{
    return type == VideoFileType::Mp4 || type == VideoFileType::QuickTime;
}

} // namespace

VideoContainer::~VideoContainer()
{
    // Closing and removing the file comes before freeing the context whose handle it uses.
    if (isOpen())
        discard();
    avformat_free_context(m_format);
}

bool VideoContainer::isOpen() const
{
    // The handle is set only between avio_open in start and avio_closep.
    return m_format && m_format->pb;
}

std::optional<QString> VideoContainer::create(const QString &path, VideoFileType type)
{
    m_path = path;
    m_type = type;
    const QByteArray url = "file:" + QFile::encodeName(path);
    const int result =
        avformat_alloc_output_context2(&m_format, nullptr, containerName(type), url.constData());
    // A failure that reports success but leaves no context is reported as lack of memory.
    if (result < 0 || !m_format)
        return ffmpegErrorText(result < 0 ? result : AVERROR(ENOMEM));
    return std::nullopt;
}

bool VideoContainer::wantsGlobalHeader() const
{
    return m_format && (m_format->oformat->flags & AVFMT_GLOBALHEADER);
}

std::optional<QString> VideoContainer::start(const AVCodecContext *encoder, const VideoStreamFormat &format)
{
    m_stream = avformat_new_stream(m_format, nullptr);
    if (!m_stream)
        return ffmpegErrorText(AVERROR(ENOMEM));
    if (const int result = avcodec_parameters_from_context(m_stream->codecpar, encoder); result < 0)
        return ffmpegErrorText(result);
    // Kept apart because writing the header may change the stream's time base.
    m_encoderTimeBaseNumerator = encoder->time_base.num;
    m_encoderTimeBaseDenominator = encoder->time_base.den;
    m_stream->time_base = encoder->time_base;
    m_stream->avg_frame_rate = encoder->framerate;
    m_stream->r_frame_rate = encoder->framerate;
    m_stream->sample_aspect_ratio = encoder->sample_aspect_ratio;
    // HEVC as Apple's players and editors want it: the parameter sets in the sample
    // description (hvc1), not in the stream (hev1).
    if (format.codec == VideoCodec::Hevc && isQuickTimeFamily(m_type))
        m_stream->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');

    // Nothing exists on disk before this, so the failures above leave no file behind.
    if (const int result = avio_open(&m_format->pb, m_format->url, AVIO_FLAG_WRITE); result < 0)
        return ffmpegErrorText(result);
    AVDictionary *options = nullptr;
    // MP4: the index before the frames, so that players start before the whole file is there.
    // QuickTime: the colour tags in the file too, not only in the frames.
    if (isQuickTimeFamily(m_type))
        av_dict_set(&options, "movflags", m_type == VideoFileType::Mp4 ? "+faststart" : "+write_colr", 0);
    const int result = avformat_write_header(m_format, &options);
    // Freed whether or not the header was written, because the muxer leaves unused options in the
    // dictionary.
    av_dict_free(&options);
    if (result < 0) {
        // Removes the file, which by now holds only part of a header.
        discard();
        return ffmpegErrorText(result);
    }
    m_headerWritten = true;
    return std::nullopt;
}

std::optional<QString> VideoContainer::write(AVPacket *packet)
{
    // With an encoder time base of 1/25 and a stream time base of 1/12800, pts 3 becomes 1536.
    av_packet_rescale_ts(packet, AVRational{m_encoderTimeBaseNumerator, m_encoderTimeBaseDenominator},
                         m_stream->time_base);
    packet->stream_index = m_stream->index;
    if (const int result = av_interleaved_write_frame(m_format, packet); result < 0)
        return ffmpegErrorText(result);
    return std::nullopt;
}

std::optional<QString> VideoContainer::finish()
{
    if (!isOpen())
        return std::nullopt;
    // With no header written, no trailer is attempted; EINVAL becomes the error and the file is
    // removed.
    int result = m_headerWritten ? av_write_trailer(m_format) : AVERROR(EINVAL);
    if (result >= 0) {
        // Closing flushes buffered bytes, so a full disk can still fail here.
        result = avio_closep(&m_format->pb);
        if (result >= 0)
            return std::nullopt;
    }
    discard();
    return ffmpegErrorText(result) + QStringLiteral("; the unfinished file is removed");
}

void VideoContainer::closeFile()
{
    // avio_closep sets the handle to null, so isOpen turns false and a second call does nothing.
    if (isOpen())
        avio_closep(&m_format->pb);
}

void VideoContainer::discard()
{
    closeFile();
    // The file is removed by its path even after it has been closed.
    QFile::remove(m_path);
}

} // namespace quillaby
