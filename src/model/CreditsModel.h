#pragma once

#include "EntityKind.h"
#include "EntityTable.h"
#include "ProjectSettings.h"
#include "Records.h"

#include <QString>
#include <optional>
#include <vector>

namespace quillaby {

// The credits: five slot tables and the project settings.
// It knows slots and invariants; order, drawing and files live elsewhere.
class CreditsModel
{
public:
    using TextModeTable = EntityTable<TextMode, 100>;
    using TextFieldTable = EntityTable<TextField, 500>;
    using PictureTable = EntityTable<Picture, 100>;
    using ShapeTable = EntityTable<Shape, 100>;
    using PanControlTable = EntityTable<PanControl, 100>;

    TextModeTable textModes;
    TextFieldTable textFields;
    PictureTable pictures;
    ShapeTable shapes;
    PanControlTable panControls;

    ProjectSettings settings;

    // Every slot of every table stops being in use. The settings are left to
    // the caller (the new-project reset).
    void reset();

    static int capacity(EntityKind kind);
    // The warning shown when a kind's table is full.
    static QString tableFullMessage(EntityKind kind);

    std::optional<int> freeSlot(EntityKind kind) const;
    bool isLive(EntityKind kind, int slot) const;
    void remove(EntityKind kind, int slot);
    int liveCount(EntityKind kind) const;
    std::vector<int> liveSlots(EntityKind kind) const;

    // The live text mode whose id equals the text exactly; the lowest slot wins. 0 when none.
    int findTextMode(const QString &id) const;
    // True when a live text field (hidden ones included) uses the text mode.
    bool isTextModeInUse(int textModeSlot) const;

    // The model row at which a live entity starts (its V); none for text modes.
    std::optional<int> topRow(EntityKind kind, int slot) const;

    // True when the entity is live and not hidden. Text modes cannot be hidden.
    bool isShown(EntityKind kind, int slot) const;
};

} // namespace quillaby
