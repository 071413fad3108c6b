#pragma once

#include "VideoWriter.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace quillaby {

// One encoder of the FFmpeg libraries (VideoCodecs.h) fed with Qt images:
// each frame is converted (swscale) into the encoder's pixel format and colours, and
// every packet the encoder gives goes to a sink in the order of decoding.
class VideoEncoder
{
public:
    // Takes a packet (with pts and dts in the encoder's time base, 1 / frame rate);
    // the reason when it could not be stored.
    using PacketSink = std::function<std::optional<QString>(AVPacket *)>;

    VideoEncoder() = default;
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder &) = delete;
    VideoEncoder &operator=(const VideoEncoder &) = delete;

    // globalHeader: the container wants the codec's headers apart from the packets (MP4, MOV).
    [[nodiscard]] std::optional<QString> open(const VideoStreamFormat &format, bool globalHeader);
    const AVCodecContext *context() const { return m_context; }
    // True when every packet decodes on its own, so that a repeated frame may repeat its packet.
    bool intraOnly() const;

    // Encodes the frame with index `index` (its time in frames); sameAsBefore reuses the
    // converted pixels of the frame before.
    [[nodiscard]] std::optional<QString> encode(const QImage &frame, long long index, bool sameAsBefore,
                                                const PacketSink &sink);
    // Drains the encoder at the end of the stream.
    [[nodiscard]] std::optional<QString> finish(const PacketSink &sink);

private:
    std::optional<QString> convert(const QImage &frame);
    std::optional<QString> receivePackets(const PacketSink &sink);

    VideoStreamFormat m_format;
    AVCodecContext *m_context = nullptr;
    SwsContext *m_scaler = nullptr;
    AVFrame *m_frame = nullptr;
    AVPacket *m_packet = nullptr;
    bool m_converted = false;
};

// The words of an FFmpeg error code, such as "No space left on device".
QString ffmpegErrorText(int code);

} // namespace quillaby
