/*
 * Converts between a Picture record and the boxes of its editor. pictureBoxes fills the boxes,
 * pictureRefusal checks them, and pictureRecord parses them back, rounding positions and narrowing
 * stretch to float. The crop area travels unchanged as four 16-bit corners; cropCaption and the
 * unreadable-file message make the texts shown with the boxes.
 */
#include "PictureBoxes.h"

#include "BoxValues.h"
#include "model/NumberForms.h"
#include "model/ParseNumber.h"

#include <cmath>

namespace quillaby {

namespace {

// The stretch is stored as a single-precision real that must stay positive:
// a value too small or too large for one is no usable stretch either.
bool isValidStretch(double stretch)
{
    // For example, 1e-50 is positive as a double but becomes 0 as a float, and 1e40 becomes
    // infinity; both are refused.
    const auto stored = static_cast<float>(stretch);
    return stretch > 0 && stored > 0 && std::isfinite(stored);
}

} // namespace

CropArea cropAreaOf(const Picture &picture)
{
    return {picture.x1, picture.y1, picture.x2, picture.y2};
}

QString cropCaption(const CropArea &area)
{
    if (area.isWholePicture())
        return {};
    return QStringLiteral(" (%1,%2) - (%3,%4)").arg(area.y1).arg(area.x1).arg(area.y2).arg(area.x2);
}

PictureBoxes pictureBoxes(const Picture &picture)
{
    PictureBoxes boxes;
    boxes.v = integerText(picture.v);
    boxes.h = integerText(picture.h);
    boxes.h2 = integerText(picture.h2);
    boxes.stretch = stretchText(picture.stretch);
    boxes.filename = picture.filename;
    boxes.crop = cropAreaOf(picture);
    // Without a transparent colour the optional stays empty, so the stored colour value is not
    // shown.
    if (picture.hasTransparentColor)
        boxes.transparentColour = picture.transparentcolor;
    boxes.layer = numberOf(picture.layer);
    boxes.flags = picture.flags;
    boxes.hide = picture.hide;
    return boxes;
}

std::optional<QString> pictureRefusal(const PictureBoxes &boxes)
{
    if (auto refusal = firstOutOfRange({{boxes.v, "V"}, {boxes.h, "H"}, {boxes.h2, "H2"}}))
        return refusal;
    if (!isValidStretch(parseNumber(boxes.stretch)))
        return QStringLiteral("The value of 'stretch' must be a positive number.");
    // A filename of only blanks counts as none.
    if (trimBlanks(boxes.filename).isEmpty())
        return QStringLiteral("A filename must be defined for this picture.");
    return std::nullopt;
}

Picture pictureRecord(const PictureBoxes &boxes)
{
    Picture picture;
    picture.v = nearestHalvesUp(parseNumber(boxes.v));
    picture.h = nearestHalvesUp(parseNumber(boxes.h));
    // Stored trimmed, the same text the check tested.
    picture.filename = trimBlanks(boxes.filename);
    picture.h2 = nearestHalvesUp(parseNumber(boxes.h2));
    picture.stretch = static_cast<float>(parseNumber(boxes.stretch));
    picture.x1 = boxes.crop.x1;
    picture.x2 = boxes.crop.x2;
    picture.y1 = boxes.crop.y1;
    picture.y2 = boxes.crop.y2;
    // An empty colour box clears the flag and stores 0 as the colour.
    picture.hasTransparentColor = boxes.transparentColour.has_value();
    picture.transparentcolor = boxes.transparentColour.value_or(0);
    picture.layer = static_cast<Layer>(boxes.layer);
    picture.flags = static_cast<std::int16_t>(boxes.flags);
    picture.hide = boxes.hide;
    return picture;
}

QString pictureUnreadableMessage(const QString &filenameBox, const PictureLoadResult &failure)
{
    // The box text is quoted as typed, untrimmed, together with the loader's error number and
    // description.
    return QStringLiteral("The picture file '") + filenameBox +
           QStringLiteral("' cannot be read and is therefore ignored.\n(Error: ") +
           QString::number(failure.errorNumber) + QStringLiteral(", ") + failure.errorDescription +
           QStringLiteral(")");
}

} // namespace quillaby
