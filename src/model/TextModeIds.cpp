/*
 * Identifiers are compared by a trimmed, length-capped key, and a search checks whether any live
 * text mode of the model other than one slot has the same key.
 */
#include "TextModeIds.h"

#include "Blanks.h"
#include "CreditsModel.h"

namespace quillaby {

QString significantTextModeId(const QString &id)
{
    // Trimming comes before the cut, so leading blanks do not use up the significant characters.
    return trimBlanks(id).left(significantTextModeIdLength);
}

bool isTextModeIdTaken(const CreditsModel &model, const QString &id, int exceptSlot)
{
    const QString wanted = significantTextModeId(id);
    for (int slot : model.liveSlots(EntityKind::TextMode)) {
        if (slot != exceptSlot && significantTextModeId(model.textModes[slot].id) == wanted)
            return true;
    }
    return false;
}

} // namespace quillaby
