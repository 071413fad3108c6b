/*
 * Moves entity records between the typed tables of a CreditsModel and the EntityRecord variant, so
 * edits and undo commands can read, place and store any kind through one type. recordAt and
 * writeRecord both choose the table, and writeChanges replays a change list through writeRecord in
 * order.
 */
#include "EntityRecord.h"

namespace quillaby {

namespace {

template <typename Table> std::optional<EntityRecord> liveRecord(const Table &table, int slot)
{
    if (!table.isLive(slot))
        return std::nullopt;
    return EntityRecord(table[slot]);
}

} // namespace

EntityKind kindOf(const EntityRecord &record)
{
    // This relies on the variant listing its alternatives in EntityKind order.
    return static_cast<EntityKind>(record.index());
}

std::optional<EntityRecord> recordAt(const CreditsModel &model, EntityKind kind, int slot)
{
    switch (kind) {
    case EntityKind::TextMode:
        return liveRecord(model.textModes, slot);
    case EntityKind::TextField:
        return liveRecord(model.textFields, slot);
    case EntityKind::Picture:
        return liveRecord(model.pictures, slot);
    case EntityKind::Shape:
        return liveRecord(model.shapes, slot);
    case EntityKind::PanControl:
        // PanControl, and any value outside the listed cases, falls through to the pan control
        // table.
        break;
    }
    return liveRecord(model.panControls, slot);
}

EntityRecord withTopRow(EntityRecord record, int v)
{
    std::visit(
        [v](auto &entity) {
            // Types without a v member pass through unchanged.
            if constexpr (requires { entity.v; })
                entity.v = static_cast<decltype(entity.v)>(v);
        },
        record);
    return record;
}

void writeChanges(CreditsModel &model, const std::vector<EntityChange> &changes)
{
    for (const EntityChange &change : changes)
        writeRecord(model, change.kind, change.slot, change.after);
}

void writeRecord(CreditsModel &model, EntityKind kind, int slot, const std::optional<EntityRecord> &record)
{
    // No record frees the slot through CreditsModel::remove.
    if (!record) {
        model.remove(kind, slot);
        return;
    }
    std::visit(
        [&model, slot](const auto &entity) {
            using Record = std::decay_t<decltype(entity)>;
            // The kind argument is not consulted here; the type the variant holds picks the table.
            if constexpr (std::is_same_v<Record, TextMode>)
                model.textModes.store(slot, entity);
            else if constexpr (std::is_same_v<Record, TextField>)
                model.textFields.store(slot, entity);
            else if constexpr (std::is_same_v<Record, Picture>)
                model.pictures.store(slot, entity);
            else if constexpr (std::is_same_v<Record, Shape>)
                model.shapes.store(slot, entity);
            else
                model.panControls.store(slot, entity);
        },
        *record);
}

} // namespace quillaby
