#include "NearestEntity.h"

#include "EntityPosition.h"
#include "RowOrder.h"

#include <optional>

namespace quillaby {

namespace {

struct Corner
{
    int v = 0;
    int h = 0;
};

// Where an entity starts, as the pick measures it; nothing for a text field whose text mode is gone.
std::optional<Corner> cornerOf(const CreditsModel &model, EntityKind kind, int slot)
{
    switch (kind) {
    case EntityKind::TextMode:
    case EntityKind::TextField: {
        const TextField &field = model.textFields[slot];
        if (!model.isLive(EntityKind::TextMode, field.textmode))
            return std::nullopt;
        return Corner{field.v, model.textModes[field.textmode].h};
    }
    case EntityKind::Picture:
        return Corner{model.pictures[slot].v, model.pictures[slot].h};
    case EntityKind::Shape:
        return Corner{model.shapes[slot].v, model.shapes[slot].h};
    case EntityKind::PanControl:
        break;
    }
    return Corner{entityV(model, kind, slot), 0};
}

} // namespace

int entityNearestAboveLeft(const CreditsModel &model, EntityKind kind, int row, int column)
{
    // Text modes have no position: their text fields stand for them.
    const EntityKind searched = kind == EntityKind::TextMode ? EntityKind::TextField : kind;
    const bool columnsCount = kind != EntityKind::PanControl;
    int winner = 0;
    long bestDistance = 0;
    for (int slot : orderedSlots(model, searched)) {
        const std::optional<Corner> corner = cornerOf(model, kind, slot);
        if (!corner || corner->v > row || (columnsCount && corner->h > column))
            continue;
        const long distance = long{row} - corner->v + (columnsCount ? long{column} - corner->h : 0);
        if (winner == 0 || distance < bestDistance) {
            winner = slot;
            bestDistance = distance;
        }
    }
    if (winner != 0 && kind == EntityKind::TextMode)
        return model.textFields[winner].textmode;
    return winner;
}

} // namespace quillaby
