#pragma once

#include "model/CreditsModel.h"

#include <optional>
#include <variant>
#include <vector>

namespace quillaby {

// The record of any kind of entity; the alternatives stand in the order of
// EntityKind, so that the index of the alternative is the kind.
using EntityRecord = std::variant<TextMode, TextField, Picture, Shape, PanControl>;

EntityKind kindOf(const EntityRecord &record);

// The record in the slot while it is live, none otherwise.
std::optional<EntityRecord> recordAt(const CreditsModel &model, EntityKind kind, int slot);

// The record placed with its top edge at row v; text modes have no v and stay as they are.
EntityRecord withTopRow(EntityRecord record, int v);

// Stores the record in the slot, or frees the slot for none.
void writeRecord(CreditsModel &model, EntityKind kind, int slot, const std::optional<EntityRecord> &record);

// One entity of a change: what the slot of the kind holds afterwards, none
// when the entity goes.
struct EntityChange
{
    EntityKind kind = EntityKind::TextMode;
    int slot = 0;
    std::optional<EntityRecord> after;
};

// Writes the changes into the model in their order, outside any history:
// for a model that is not the open project's.
void writeChanges(CreditsModel &model, const std::vector<EntityChange> &changes);

} // namespace quillaby
