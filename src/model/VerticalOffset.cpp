#include "VerticalOffset.h"

#include "EntityPosition.h"
#include "ParseNumber.h"
#include "Rounding.h"
#include "RowOrder.h"

#include <algorithm>
#include <limits>

namespace quillaby {

namespace {

// Positions are 16-bit: a move may not take one beyond this.
constexpr long long highestV = std::numeric_limits<std::int16_t>::max();

// A typed whole number, rounded with halves to even. Kept wide: a value
// beyond the 16 bits of a position is refused by the range check, not wrapped.
long long typedWhole(const QString &text)
{
    const double rounded = roundHalfToEven(parseNumber(text));
    constexpr double limit = 1e12;
    return static_cast<long long>(std::clamp(rounded, -limit, limit));
}

QString kindWords(EntityKind kind)
{
    switch (kind) {
    case EntityKind::TextField:
        return QStringLiteral("a text field");
    case EntityKind::Picture:
        return QStringLiteral("a picture");
    case EntityKind::Shape:
        return QStringLiteral("a shape");
    default:
        return QStringLiteral("a pan control");
    }
}

// The slots and v values of the entities of a kind from the first V on, in row order.
std::vector<std::pair<int, int>> slotsFrom(const CreditsModel &model, EntityKind kind, long long firstV)
{
    std::vector<std::pair<int, int>> found;
    for (int slot : orderedSlots(model, kind)) {
        const int v = entityV(model, kind, slot);
        if (v >= firstV)
            found.emplace_back(slot, v);
    }
    return found;
}

} // namespace

VerticalOffsetPlan planVerticalOffset(const CreditsModel &model, const VerticalOffsetRequest &request)
{
    const long long firstV = std::max(typedWhole(request.firstV), 0LL);
    std::optional<long long> lastV;
    if (request.range == VerticalOffsetRequest::Range::LastV) {
        lastV = typedWhole(request.lastV);
        if (*lastV < firstV)
            return {QStringLiteral(
                        "Operation cancelled because the last V has a smaller value than the first V."),
                    {}};
    } else if (request.range == VerticalOffsetRequest::Range::ExactMatch) {
        lastV = firstV;
    }
    const long long offset = typedWhole(request.offset);
    if (offset == 0)
        return {QStringLiteral("Operation cancelled because no offset is given."), {}};

    std::vector<EntityKind> kinds;
    for (std::size_t i = 0; i < offsetKinds.size(); ++i) {
        if (request.kinds[i])
            kinds.push_back(offsetKinds[i]);
    }
    // The first row from the first V on holds the smallest v that can move
    // (the last V is left out of this check, as the rows are in order of v).
    for (EntityKind kind : kinds) {
        const auto from = slotsFrom(model, kind, firstV);
        if (!from.empty() && from.front().second + offset < 0)
            return {QStringLiteral(
                        "Operation cancelled because it would cause a negative vertical position for ") +
                        kindWords(kind) + QStringLiteral("."),
                    {}};
    }

    VerticalOffsetPlan plan;
    for (EntityKind kind : kinds) {
        for (const auto &[slot, v] : slotsFrom(model, kind, firstV)) {
            if (lastV && v > *lastV)
                continue;
            if (v + offset > highestV)
                return {QStringLiteral("Operation cancelled because it would cause a vertical position above "
                                       "32767 for ") +
                            kindWords(kind) + QStringLiteral("."),
                        {}};
            plan.moves.push_back({kind, slot, static_cast<int>(v + offset)});
        }
    }
    return plan;
}

std::vector<EntityMove> openRows(const CreditsModel &model, const std::vector<RowOpening> &openings)
{
    std::vector<EntityMove> moves;
    for (EntityKind kind : offsetKinds) {
        for (int slot : orderedSlots(model, kind)) {
            const int v = entityV(model, kind, slot);
            long long offset = 0;
            for (const RowOpening &opening : openings) {
                if (v >= opening.at)
                    offset += opening.rows;
            }
            if (offset != 0)
                moves.push_back({kind, slot, static_cast<int>(std::min(v + offset, highestV))});
        }
    }
    return moves;
}

} // namespace quillaby
