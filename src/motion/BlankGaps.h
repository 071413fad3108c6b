#pragma once

#include "model/RowSpan.h"

#include <vector>

namespace quillaby {

// Blank model rows between two blocks of content: rows top to bottom - 1, where the
// block above ends and the block below starts.
struct BlankGap
{
    int top = 0;
    int bottom = 0;

    int height() const { return bottom - top; }
    bool operator==(const BlankGap &) const = default;
};

// The gaps between the blocks of the content (entities whose rows touch or overlap
// make one block) that are taller than threshold rows, from the top down.
std::vector<BlankGap> blankGaps(std::vector<RowSpan> content, int threshold);

} // namespace quillaby
