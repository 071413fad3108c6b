#pragma once

#include "model/CreditsModel.h"
#include "output/VideoFrameFormats.h"
#include "render/Composer.h"

#include <QByteArray>
#include <cstdint>

namespace quillaby {

// The video whose rows per frame --info counts: by default the DVD frame at the
// rate of the project's format.
struct InfoVideo
{
    VideoSize size = videoSizes().front();
    std::optional<VideoRate> rate;
};

// What --info prints: the composition's extent, the output geometry, the
// export plan's length, the live entities of each kind and the speed of each pan control
// in output rows per frame of the video (RollSpeed.h), as one JSON object.
QByteArray projectInfoJson(const CreditsModel &model, const CompositionResult &composition,
                           std::int32_t positionCount, const InfoVideo &video = {});

} // namespace quillaby
