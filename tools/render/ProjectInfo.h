#pragma once

#include "model/CreditsModel.h"
#include "render/Composer.h"

#include <QByteArray>
#include <cstdint>

namespace quillaby {

// What --info prints: the composition's extent, the output geometry, the
// export plan's length, the live entities of each kind and the speed of each pan control
// in output rows per frame (RollSpeed.h), as one JSON object.
QByteArray projectInfoJson(const CreditsModel &model, const CompositionResult &composition,
                           std::int32_t positionCount);

} // namespace quillaby
