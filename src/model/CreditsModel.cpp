/*
 * Routes each kind-based query of CreditsModel to one of its five EntityTables through withTable,
 * whose generic lambda is compiled once for every table type. Text modes and text fields are also
 * searched directly, walking slots 1 through their table's capacity.
 */
#include "CreditsModel.h"

namespace quillaby {

namespace {

// Calls function with the table of the kind; Model is CreditsModel, const or not.
template <typename Model, typename Function>
decltype(auto) withTable(Model &model, EntityKind kind, Function &&function)
{
    // For decltype(auto), every branch must return the same type. PanControl leaves the switch, so
    // the final return covers it and any value outside the cases.
    switch (kind) {
    case EntityKind::TextMode:
        return function(model.textModes);
    case EntityKind::TextField:
        return function(model.textFields);
    case EntityKind::Picture:
        return function(model.pictures);
    case EntityKind::Shape:
        return function(model.shapes);
    case EntityKind::PanControl:
        break;
    }
    return function(model.panControls);
}

} // namespace

void CreditsModel::reset()
{
    textModes.clear();
    textFields.clear();
    pictures.clear();
    shapes.clear();
    panControls.clear();
}

int CreditsModel::capacity(EntityKind kind)
{
    // Only the text-field table differs; every other table is declared with 100 slots, like the
    // text-mode one.
    return kind == EntityKind::TextField ? TextFieldTable::capacity : TextModeTable::capacity;
}

QString CreditsModel::tableFullMessage(EntityKind kind)
{
    switch (kind) {
    case EntityKind::TextMode:
        return QStringLiteral("A maximum of 100 text modes can be defined.");
    case EntityKind::TextField:
        return QStringLiteral("A maximum of 500 text fields can be defined.");
    case EntityKind::Picture:
        return QStringLiteral("A maximum of 100 pictures can be defined.");
    case EntityKind::Shape:
        return QStringLiteral("A maximum of 100 shapes can be defined.");
    case EntityKind::PanControl:
        break;
    }
    return QStringLiteral("A maximum of 100 pan controls can be defined.");
}

std::optional<int> CreditsModel::freeSlot(EntityKind kind) const
{
    return withTable(*this, kind, [](const auto &table) { return table.freeSlot(); });
}

bool CreditsModel::isLive(EntityKind kind, int slot) const
{
    return withTable(*this, kind, [slot](const auto &table) { return table.isLive(slot); });
}

void CreditsModel::remove(EntityKind kind, int slot)
{
    withTable(*this, kind, [slot](auto &table) { table.remove(slot); });
}

int CreditsModel::liveCount(EntityKind kind) const
{
    return withTable(*this, kind, [](const auto &table) { return table.liveCount(); });
}

std::vector<int> CreditsModel::liveSlots(EntityKind kind) const
{
    return withTable(*this, kind, [](const auto &table) { return table.liveSlots(); });
}

int CreditsModel::findTextMode(const QString &id) const
{
    // Slot 0 is never searched, so 0 can stand for no match.
    for (int slot = 1; slot <= TextModeTable::capacity; ++slot) {
        if (textModes[slot].inUse && textModes[slot].id == id)
            return slot;
    }
    return 0;
}

bool CreditsModel::isTextModeInUse(int textModeSlot) const
{
    for (int slot = 1; slot <= TextFieldTable::capacity; ++slot) {
        // Only inUse is tested, not hide, so a hidden field still counts as using its mode.
        if (textFields[slot].inUse && textFields[slot].textmode == textModeSlot)
            return true;
    }
    return false;
}

std::optional<int> CreditsModel::topRow(EntityKind kind, int slot) const
{
    return withTable(*this, kind, [slot](const auto &table) -> std::optional<int> {
        // The requires expression decides at compile time whether the table's record has a v
        // field; records without one yield none, whether live or not.
        if constexpr (requires { table[slot].v; })
            return table.isLive(slot) ? std::optional<int>(table[slot].v) : std::nullopt;
        else
            return std::nullopt;
    });
}

bool CreditsModel::isShown(EntityKind kind, int slot) const
{
    return withTable(*this, kind, [slot](const auto &table) {
        // Records without a hide field count as shown whenever they are live.
        if constexpr (requires { table[slot].hide; })
            return table.isLive(slot) && !table[slot].hide;
        else
            return table.isLive(slot);
    });
}

} // namespace quillaby
