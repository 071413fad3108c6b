#pragma once

#include <array>

namespace quillaby {

// The five kinds of entity, numbered as the editor's tabs are.
enum class EntityKind
{
    TextMode = 0,
    TextField = 1,
    Picture = 2,
    Shape = 3,
    PanControl = 4
};

inline constexpr std::array<EntityKind, 5> allEntityKinds{EntityKind::TextMode, EntityKind::TextField,
                                                          EntityKind::Picture, EntityKind::Shape,
                                                          EntityKind::PanControl};

// One entity: its kind and slot.
struct EntitySlot
{
    EntityKind kind = EntityKind::TextMode;
    int slot = 0;

    friend bool operator==(const EntitySlot &, const EntitySlot &) = default;
};

inline constexpr int kindIndex(EntityKind kind)
{
    return static_cast<int>(kind);
}

} // namespace quillaby
