#pragma once

#include "model/EnumTable.h"
#include "model/Records.h"
#include "platform/PictureLoader.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace quillaby {

// The crop area of the picture being edited, in picture
// pixels; all four 0 means the whole picture.
struct CropArea
{
    std::int16_t x1 = 0;
    std::int16_t y1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y2 = 0;

    bool isWholePicture() const { return x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0; }
    bool operator==(const CropArea &) const = default;
};

CropArea cropAreaOf(const Picture &picture);

// The caption of the cropping label: empty for the whole picture, else
// " (y1,x1) - (y2,x2)", the vertical coordinate first.
QString cropCaption(const CropArea &area);

// The boxes of the Pictures tab.
struct PictureBoxes
{
    QString v;
    QString h;
    QString h2;
    QString stretch;
    QString filename;
    CropArea crop;
    std::optional<Colour> transparentColour; // none: the label shows " X"
    int layer = numberOf(Layer::Front);
    int flags = 0; // invert 1 + horizontal flip 2, as the two boxes are ticked
    bool hide = false;
};

PictureBoxes pictureBoxes(const Picture &picture);

// The message of the first check that the boxes fail; nothing when the picture can be stored.
std::optional<QString> pictureRefusal(const PictureBoxes &boxes);

// The picture that Apply stores, still without its image.
Picture pictureRecord(const PictureBoxes &boxes);

// The warning for a picture file that could not be read; filenameBox is the box's text.
QString pictureUnreadableMessage(const QString &filenameBox, const PictureLoadResult &failure);

} // namespace quillaby
