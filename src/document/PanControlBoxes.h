#pragma once

#include "model/CreditsModel.h"

#include <QString>
#include <optional>

namespace quillaby {

// The boxes of the Pan controls tab.
struct PanControlBoxes
{
    QString v;
    QString pause;
    QString vel;
    QString acc;
    QString dec;
    bool hide = false;
};

PanControlBoxes panControlBoxes(const PanControl &pan);

// The message of the first check that the boxes fail; nothing when the pan
// control can be stored. Every other pan control (hidden ones too) must lie
// at another row than the one the V box rounds to; the pan control in
// currentSlot (0 for a new one) does not count.
std::optional<QString> panControlRefusal(const PanControlBoxes &boxes, const CreditsModel &model,
                                         int currentSlot);

PanControl panControlRecord(const PanControlBoxes &boxes);

} // namespace quillaby
