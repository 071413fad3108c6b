#pragma once

#include "model/CreditsModel.h"
#include "model/EnumTable.h"

#include <QString>
#include <array>
#include <optional>

namespace quillaby {

// The boxes of the Text modes tab: what they show of a text mode, and what
// Apply makes of them.
struct TextModeBoxes
{
    QString identifier;
    QString h;
    QString h2;
    QString linespace;
    QString font;
    QString size;
    std::array<bool, 4> style{}; // B, I, S, U: bold, italic, strike-through, underline
    Colour color = 0;
    int alignment = numberOf(Alignment::Left); // the selected option
    int layer = numberOf(Layer::Front);        // the selected option
};

// The boxes as they show a stored text mode.
TextModeBoxes textModeBoxes(const TextMode &mode);

// The style ticks of a text mode, in the order of the boxes.
std::array<bool, 4> textModeStyle(const TextMode &mode);

// The message of the first check that the boxes fail, in the order Apply
// checks them; nothing when the text mode can be stored. The text mode in
// currentSlot (0 for a new one) does not count against its own identifier.
std::optional<QString> textModeRefusal(const TextModeBoxes &boxes, const CreditsModel &model,
                                       int currentSlot);

// The text mode that Apply stores from boxes that passed the checks.
TextMode textModeRecord(const TextModeBoxes &boxes);

} // namespace quillaby
