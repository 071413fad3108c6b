#pragma once

#include "model/ProjectSettings.h"
#include "platform/VideoWriter.h"

namespace quillaby {

// The frame rate of the video format exactly, as video files state it: 25/1 for PAL,
// 30000/1001 for NTSC (29.97) and 24000/1001 for NTSC film rate (23.976).
VideoFraction exactFrameRate(const ProjectSettings &settings);

// The shape of a frame's pixels that makes the 720 columns fill the whole picture of
// the aspect ratio: PAL 4:3 16/15, PAL 16:9 64/45, NTSC 4:3 8/9, NTSC 16:9 32/27.
VideoFraction pixelAspect(const ProjectSettings &settings);

// The format of the frames the exports assemble (720 × frameHeight) in a codec.
VideoStreamFormat videoFormatFor(const ProjectSettings &settings, VideoCodec codec, int crf, bool alpha);

} // namespace quillaby
