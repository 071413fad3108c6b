/*
 * Converts between a PanControl record and the boxes of its editor, and checks the boxes.
 * panControlRecord parses the boxes without any check; panControlRefusal is where the checks are.
 */
#include "PanControlBoxes.h"

#include "BoxValues.h"
#include "model/NumberForms.h"
#include "model/ParseNumber.h"

namespace quillaby {

namespace {

bool rowTaken(std::int16_t v, const CreditsModel &model, int currentSlot)
{
    // Compares against every live pan control except currentSlot. For example, a control in slot 3
    // at some row blocks that row for slot 5, but not while slot 3 itself is edited.
    for (int slot : model.liveSlots(EntityKind::PanControl)) {
        if (slot != currentSlot && model.panControls[slot].v == v)
            return true;
    }
    return false;
}

} // namespace

PanControlBoxes panControlBoxes(const PanControl &pan)
{
    return {integerText(pan.v),    panValueText(pan.pause), panValueText(pan.vel),
            panValueText(pan.acc), panValueText(pan.dec),   pan.hide};
}

std::optional<QString> panControlRefusal(const PanControlBoxes &boxes, const CreditsModel &model,
                                         int currentSlot)
{
    const double v = parseNumber(boxes.v);
    const double pause = parseNumber(boxes.pause);
    const double vel = parseNumber(boxes.vel);
    const double acc = parseNumber(boxes.acc);
    const double dec = parseNumber(boxes.dec);
    // V is range-checked first; the other values are checked only for sign and for how they
    // combine.
    if (auto refusal = firstOutOfRange({{boxes.v, "V"}}))
        return refusal;
    if (pause < 0 || vel < 0 || acc < 0 || dec < 0)
        return QStringLiteral("The values of a pan control cannot be negative.");
    // The row is compared after the same rounding panControlRecord stores, so different box texts
    // can still collide.
    if (rowTaken(nearestHalvesUp(v), model, currentSlot))
        return QStringLiteral("The vertical position 'V' must be unique.");
    if (pause == 0 && vel == 0)
        return QStringLiteral("At least 'pause' or 'vel' needs to be nonzero.");
    // Zero velocity with a nonzero acceleration or deceleration is refused.
    if (vel == 0 && (acc > 0 || dec > 0))
        return QStringLiteral("The values for 'acc' and 'dec' must be zero if 'vel' is zero.");
    return std::nullopt;
}

PanControl panControlRecord(const PanControlBoxes &boxes)
{
    PanControl pan;
    pan.v = nearestHalvesUp(parseNumber(boxes.v));
    pan.pause = parseNumber(boxes.pause);
    pan.acc = parseNumber(boxes.acc);
    pan.vel = parseNumber(boxes.vel);
    pan.dec = parseNumber(boxes.dec);
    pan.hide = boxes.hide;
    return pan;
}

} // namespace quillaby
