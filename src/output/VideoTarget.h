#pragma once

#include "model/Delivery.h"
#include "platform/VideoWriter.h"

#include <QString>
#include <optional>

namespace quillaby {

// Where a video export goes, told by the name the user gives (extensions in any letter
// case):
// - "name.mp4": H.264; "name.mov": ProRes 4444; "name.mxf": DNxHR HQ; "name.mkv": FFV1;
// - a picture sequence for a name ending in ".png", ".tif", ".tiff", ".dpx" or ".exr",
//   with or without "%05d" (the frame number) before it;
// - a PNG sequence for any other name with "%05d", or a folder (one that exists, or a
//   name ending in "/").
// No format for any other name.
std::optional<DeliveryFormat> formatForVideoName(const QString &name);

// The file a name asks for by its extension (".mp4", ".mov", ".mxf", ".mkv"), where the
// format may go in it; none leaves the format's usual file.
std::optional<VideoFileType> fileTypeForName(const QString &name, DeliveryFormat format);

// The frame names of a picture sequence of the format, as a pattern with "%05d" for the
// frame number (pngSequenceFileName): a name with "%05d" as it is; "name.dpx" as
// "name_%05d.dpx"; a folder as "<folder>/<baseName>_%05d.dpx"; any other name as
// "<name>_%05d.dpx".
QString sequencePattern(const QString &name, const QString &baseName, DeliveryFormat format);

// True when the name stands for a folder (it exists as one, or ends in "/").
bool namesFolder(const QString &name);

} // namespace quillaby
