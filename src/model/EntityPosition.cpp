#include "EntityPosition.h"

namespace quillaby {

int entityV(const CreditsModel &model, EntityKind kind, int slot)
{
    switch (kind) {
    case EntityKind::TextMode:
        return 0;
    case EntityKind::TextField:
        return model.textFields[slot].v;
    case EntityKind::Picture:
        return model.pictures[slot].v;
    case EntityKind::Shape:
        return model.shapes[slot].v;
    case EntityKind::PanControl:
        break;
    }
    return model.panControls[slot].v;
}

} // namespace quillaby
