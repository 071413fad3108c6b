#pragma once

#include "model/Delivery.h"

#include <QString>
#include <optional>

namespace quillaby {

// Where a video export goes, told by the name the user gives:
// - "name.mp4": H.264; "name.mov": ProRes 4444 (extensions in any letter case);
// - a PNG sequence for a name with "%05d" (the frame number), a name ending in ".png",
//   or a folder (one that exists, or a name ending in "/").
// No format for any other name.
std::optional<DeliveryFormat> formatForVideoName(const QString &name);

// The frame names of a PNG sequence, as a pattern with "%05d" for the frame number
// (pngSequenceFileName): a name with "%05d" as it is; "name.png" as "name_%05d.png";
// a folder as "<folder>/<baseName>_%05d.png"; any other name as "<name>_%05d.png".
QString pngSequencePattern(const QString &name, const QString &baseName);

// True when the name stands for a folder (it exists as one, or ends in "/").
bool namesFolder(const QString &name);

} // namespace quillaby
