#pragma once

namespace quillaby {

// The model rows an entity covers: from its V to just above bottom.
struct RowSpan
{
    int top = 0;
    long long bottom = 0;

    bool operator==(const RowSpan &) const = default;
};

} // namespace quillaby
