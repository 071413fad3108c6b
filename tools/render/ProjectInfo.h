#pragma once

#include "model/CreditsModel.h"
#include "model/Delivery.h"
#include "render/Composer.h"

#include <QByteArray>
#include <cstdint>

namespace quillaby {

// What --info prints: the composition's extent, the output geometry, the length of the
// AVI's plan, the live entities of each kind, and the delivery: its size, rate and
// format, the length of its roll, the speeds that move its frames by whole rows (1, 2, 3
// ... rows a frame) and the speed of each pan control in its rows per frame (RollSpeed.h),
// as one JSON object.
QByteArray projectInfoJson(const CreditsModel &model, const CompositionResult &composition,
                           std::int32_t positionCount, const Delivery &delivery);

} // namespace quillaby
