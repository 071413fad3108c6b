#pragma once

#include "model/ProjectSettings.h"
#include "platform/VideoWriter.h"

#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace quillaby {

// The frame sizes of the video export: the DVD frame of the project's
// format (720 × 576 or 720 × 480, the frames of Make AVI), or a frame of
// square pixels composed at its own size: 1280 × 720, 1920 × 1080,
// 3840 × 2160.
struct VideoSize
{
    // "DVD", "1280x720", "1920x1080" or "3840x2160".
    QString key;
    // Empty for the DVD frame.
    QSize frame;

    bool isDvd() const { return frame.isEmpty(); }
};

const std::vector<VideoSize> &videoSizes();
std::optional<VideoSize> videoSizeOfKey(const QString &key);

// A frame rate of the video export: exactly as the file states it, and as
// the roll is planned at (the planner counts NTSC rates as 29.97 and
// 23.976, as for the AVI).
struct VideoRate
{
    // "25", "29.97", "23.976", "50" or "59.94".
    QString key;
    VideoFraction exact;
    double perSecond = 25;
};

// The rates a size offers: the DVD frame keeps the rate of the project's
// video format; the other sizes offer 25, 29.97 and 23.976 frames a second
// and, for HD and 4K sports and television, 50 and 59.94.
std::vector<VideoRate> videoRatesFor(const VideoSize &size, const ProjectSettings &settings);
// The rate of a key, or of its exact fraction ("30000/1001").
std::optional<VideoRate> videoRateOfKey(const QString &key);
// The rate of the project's video format.
VideoRate projectVideoRate(const ProjectSettings &settings);

} // namespace quillaby
