#pragma once

#include "CreditsModel.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace quillaby {

// Moving many entities up or down at once: every text field, picture, shape
// and pan control of the chosen kinds whose v lies in a range gets the same
// offset. The numbers are given as typed (a decimal comma is accepted, halves
// round to even).
struct VerticalOffsetRequest
{
    enum class Range
    {
        ToTheEnd,
        LastV,
        ExactMatch
    };

    // Text fields, pictures, shapes, pan controls.
    std::array<bool, 4> kinds{};
    QString firstV;
    Range range = Range::ToTheEnd;
    QString lastV;
    QString offset;
};

// The kinds an offset moves, in the order they are checked and moved.
inline constexpr std::array<EntityKind, 4> offsetKinds{EntityKind::TextField, EntityKind::Picture,
                                                       EntityKind::Shape, EntityKind::PanControl};

struct EntityMove
{
    EntityKind kind = EntityKind::TextField;
    int slot = 0;
    int v = 0;
};

// What an offset does: the moves in row order of each kind (hidden entities
// included; possibly none), or the message that refuses it as a whole.
struct VerticalOffsetPlan
{
    std::optional<QString> refusal;
    std::vector<EntityMove> moves;
};

VerticalOffsetPlan planVerticalOffset(const CreditsModel &model, const VerticalOffsetRequest &request);

// Rows opened at a row of the model, as an offset of `rows` from that row to the end opens them.
struct RowOpening
{
    int at = 0;
    int rows = 0;
};

// Several openings at once: every text field, picture, shape and pan control (hidden ones
// included) whose v lies at or below an opening moves down by the rows of all the openings
// at or above it. The moves in row order of each kind, of the entities that move.
std::vector<EntityMove> openRows(const CreditsModel &model, const std::vector<RowOpening> &openings);

} // namespace quillaby
