#pragma once

#include "FieldWeaver.h"

#include "model/Delivery.h"
#include "model/ProjectSettings.h"
#include "motion/RollSpeed.h"
#include "platform/VideoWriter.h"
#include "render/OutputPage.h"

#include <QSize>
#include <QString>

namespace quillaby {

// The shape of a frame's pixels that makes the 720 columns fill the whole picture of
// the aspect ratio: PAL 4:3 16/15, PAL 16:9 64/45, NTSC 4:3 8/9, NTSC 16:9 32/27.
VideoFraction pixelAspect(const ProjectSettings &settings);

// The frames of a size: the DVD frame is 720 × FrameHeight of the project's format.
QSize frameSizeOf(const VideoSize &size, const ProjectSettings &settings);

// Where the page lands on the frames of a size, composed at their own resolution: at
// the DVD size kx = 1 and ky = s, the stretch of the AVI's frames.
OutputPage deliveryPage(const VideoSize &size, const ProjectSettings &settings);

// The frames the roll of a delivery is planned for: its rate, and its own output rows.
RollTiming deliveryTiming(const Delivery &delivery, const ProjectSettings &settings);

// The frames of a delivery in words: "1920 × 1080 at 25 fps", "720 × 576 at 25 fps".
QString deliveryFramesText(const Delivery &delivery, const ProjectSettings &settings);

// The field shown first of an interlaced delivery: the lower one for the NTSC DVD frame,
// the upper one otherwise.
FieldOrder fieldOrderOf(const Delivery &delivery, const ProjectSettings &settings);

// The encoder of a delivery's format.
VideoCodec encoderCodecOf(DeliveryFormat format);

// The stream of a delivery: its frame size (the DVD frame with the pixel shape of the
// project's aspect ratio, the other sizes with square pixels), its exact rate, its
// format and quality, and alpha when it is transparent in a format that carries it.
VideoStreamFormat videoFormatFor(const ProjectSettings &settings, const Delivery &delivery);

} // namespace quillaby
