#include "platform/VideoEncoder.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

using namespace quillaby;

namespace {

// A plain frame with a box that moves down a little from frame to frame.
QImage movingBox(QSize size, int index)
{
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(qRgb(0, 0, 160));
    for (int y = 200 + 8 * index; y < 400 + 8 * index; ++y) {
        auto *row = reinterpret_cast<QRgb *>(frame.scanLine(y));
        std::fill(row + 600, row + 1400, qRgb(240, 240, 240));
    }
    return frame;
}

// How many frames the encoder takes before its first packet comes out: the frames it
// holds at once, each of them some 40 MB at 3840 × 2160.
int framesBeforeFirstPacket(QSize size, int limit)
{
    VideoStreamFormat format;
    format.width = size.width();
    format.height = size.height();
    VideoEncoder encoder;
    if (encoder.open(format, false))
        return -1;
    int packets = 0;
    const VideoEncoder::PacketSink sink = [&packets](AVPacket *) -> std::optional<QString> {
        ++packets;
        return std::nullopt;
    };
    for (int index = 0; index < limit; ++index) {
        if (encoder.encode(movingBox(size, index), index, false, sink))
            return -1;
        if (packets > 0)
            return index + 1;
    }
    return limit;
}

} // namespace

// At 4K the H.264 encoder holds a few frames, whatever the number of cores, so
// that an export stays well under half a gigabyte.
TEST(VideoEncoder, HoldsFewFramesAt4k)
{
    const int frames = framesBeforeFirstPacket({3840, 2160}, 12);
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 6);
}
