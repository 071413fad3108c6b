#pragma once

#include <optional>

namespace quillaby {

// The position values a click or drag in the view gives for the entity being
// edited; a tab writes those it has boxes for.
struct PlacedPosition
{
    std::optional<int> v = std::nullopt;
    std::optional<int> h = std::nullopt;
    std::optional<int> h2 = std::nullopt;
    std::optional<int> width = std::nullopt;
    std::optional<int> height = std::nullopt;

    bool operator==(const PlacedPosition &) const = default;
};

} // namespace quillaby
