#include "Edits.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace quillaby {

namespace {

// The lowest free slots of a kind, as many as asked for while there are any.
std::vector<int> freeSlots(const CreditsModel &model, EntityKind kind, std::size_t count)
{
    std::vector<int> slots;
    for (int slot = 1; slot <= CreditsModel::capacity(kind) && slots.size() < count; ++slot) {
        if (!model.isLive(kind, slot))
            slots.push_back(slot);
    }
    return slots;
}

// The slot of the text mode an imported text field names: the project's own
// (the lowest slot of that id), or the first the import makes.
int importedModeSlot(const CreditsModel &model, const ImportPlan &plan, const std::vector<int> &newModeSlots,
                     const QString &id)
{
    if (const int existing = model.findTextMode(id))
        return existing;
    for (std::size_t i = 0; i < plan.newModes.size() && i < newModeSlots.size(); ++i) {
        if (plan.newModes[i].id == id)
            return newModeSlots[i];
    }
    return 0;
}

template <typename Table>
void addShown(const Table &table, EntityKind kind, std::vector<EntityChange> &changes)
{
    for (int slot : table.liveSlots()) {
        if (!table[slot].hide)
            continue;
        auto shown = table[slot];
        shown.hide = false;
        changes.push_back({kind, slot, EntityRecord(std::move(shown))});
    }
}

} // namespace

Edit importCreditsEdit(const CreditsModel &model, const ImportPlan &plan)
{
    Edit edit{QStringLiteral("Import Credits"), {}};
    const std::vector<int> modeSlots = freeSlots(model, EntityKind::TextMode, plan.newModes.size());
    for (std::size_t i = 0; i < modeSlots.size(); ++i)
        edit.changes.push_back({EntityKind::TextMode, modeSlots[i], EntityRecord(plan.newModes[i])});

    const std::vector<int> fieldSlots = freeSlots(model, EntityKind::TextField, plan.layout.fields.size());
    for (std::size_t i = 0; i < fieldSlots.size(); ++i) {
        const LaidOutField &laidOut = plan.layout.fields[i];
        TextField field;
        field.v = static_cast<std::int16_t>(laidOut.v);
        field.text = laidOut.text;
        const QString &id = plan.modeIds[static_cast<std::size_t>(laidOut.part)];
        field.textmode = static_cast<std::int16_t>(importedModeSlot(model, plan, modeSlots, id));
        edit.changes.push_back({EntityKind::TextField, fieldSlots[i], EntityRecord(std::move(field))});
    }
    return edit;
}

Edit fitRollEdit(const CreditsModel &model, const FitResult &fit)
{
    CreditsModel after = model;
    applyFit(after, fit);
    std::vector<std::pair<EntityKind, int>> touched;
    for (const PanSpeed &speed : fit.after)
        touched.emplace_back(EntityKind::PanControl, speed.slot);
    for (const EntityMove &move : fit.moves)
        touched.emplace_back(move.kind, move.slot);
    if (fit.hold)
        touched.emplace_back(EntityKind::PanControl, fit.hold->slot);

    Edit edit{QStringLiteral("Fit Roll to Duration"), {}};
    std::vector<std::pair<EntityKind, int>> done;
    for (const auto &[kind, slot] : touched) {
        if (std::find(done.begin(), done.end(), std::pair(kind, slot)) != done.end())
            continue;
        done.emplace_back(kind, slot);
        if (std::optional<EntityRecord> record = recordAt(after, kind, slot))
            edit.changes.push_back({kind, slot, std::move(record)});
    }
    return edit;
}

Edit moveEntitiesEdit(const CreditsModel &model, const std::vector<EntityMove> &moves)
{
    Edit edit{QStringLiteral("Vertical Offset"), {}};
    for (const EntityMove &move : moves) {
        if (const std::optional<EntityRecord> record = recordAt(model, move.kind, move.slot))
            edit.changes.push_back({move.kind, move.slot, withTopRow(*record, move.v)});
    }
    return edit;
}

Edit unhideAllEdit(const CreditsModel &model)
{
    Edit edit{QStringLiteral("Unhide All"), {}};
    addShown(model.textFields, EntityKind::TextField, edit.changes);
    addShown(model.pictures, EntityKind::Picture, edit.changes);
    addShown(model.shapes, EntityKind::Shape, edit.changes);
    addShown(model.panControls, EntityKind::PanControl, edit.changes);
    return edit;
}

} // namespace quillaby
