/*
 * Builds small CreditsModel contents for the rendering tests. Each add helper asks freeSlot for
 * its entity kind, stores the entity there and returns the slot. A text field names its text mode
 * by the slot that addTextMode returned. Each add helper expects the model to have a free slot of
 * its kind. solidImage, solidPicture and boxShape only fill in fields and leave every model
 * untouched.
 */
#pragma once

#include "model/CreditsModel.h"

#include <QImage>
#include <QString>

namespace quillaby::testing {

// Small models for the composition tests: each helper stores one entity in
// the lowest free slot and returns that slot.

inline int addTextMode(CreditsModel &model, TextMode mode)
{
    // The default id names the slot the mode will be stored in, such as "mode 0" in an empty
    // model. Nothing is stored between this lookup and the one below, so both give the same slot.
    if (mode.id.isEmpty())
        mode.id = QStringLiteral("mode %1").arg(*model.freeSlot(EntityKind::TextMode));
    if (mode.font.isEmpty())
        mode.font = QStringLiteral("Arial");
    // A size of 0 counts as unset and becomes 14, as an empty font becomes Arial.
    if (mode.size == 0)
        mode.size = 14;
    const int slot = *model.freeSlot(EntityKind::TextMode);
    model.textModes.store(slot, mode);
    return slot;
}

// textMode must be a slot returned by addTextMode. hide defaults to false, so the field is shown.
inline int addTextField(CreditsModel &model, int textMode, int v, const QString &text, bool hide = false)
{
    TextField field;
    field.v = static_cast<std::int16_t>(v);
    field.textmode = static_cast<std::int16_t>(textMode);
    field.text = text;
    field.hide = hide;
    const int slot = *model.freeSlot(EntityKind::TextField);
    model.textFields.store(slot, field);
    return slot;
}

inline QImage solidImage(int width, int height, QRgb rgb)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(rgb);
    return image;
}

// A picture of one colour whose file decoded.
inline Picture solidPicture(int v, int width, int height, QRgb rgb)
{
    Picture picture;
    picture.v = static_cast<std::int16_t>(v);
    picture.image = solidImage(width, height, rgb);
    return picture;
}

inline int addPicture(CreditsModel &model, Picture picture)
{
    const int slot = *model.freeSlot(EntityKind::Picture);
    model.pictures.store(slot, picture);
    return slot;
}

// A rectangle with square corners, filled and outlined in one colour.
inline Shape boxShape(int v, int h, int width, int height, Colour fill, Layer layer)
{
    Shape shape;
    shape.borderrounding = 0;
    shape.v = static_cast<std::int16_t>(v);
    shape.h = static_cast<std::int16_t>(h);
    shape.width = static_cast<std::int16_t>(width);
    shape.height = static_cast<std::int16_t>(height);
    shape.fillcolor = fill;
    shape.bordercolor = fill;
    shape.layer = layer;
    return shape;
}

inline int addShape(CreditsModel &model, Shape shape)
{
    const int slot = *model.freeSlot(EntityKind::Shape);
    model.shapes.store(slot, shape);
    return slot;
}

inline int addPanControl(CreditsModel &model, int v, bool hide = false)
{
    PanControl pan;
    pan.v = static_cast<std::int16_t>(v);
    pan.hide = hide;
    const int slot = *model.freeSlot(EntityKind::PanControl);
    model.panControls.store(slot, pan);
    return slot;
}

} // namespace quillaby::testing
