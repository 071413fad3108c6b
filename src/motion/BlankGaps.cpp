/*
 * Blocks of content are found by sweeping row spans sorted by top, and the blank gaps between them
 * taller than a threshold are returned.
 */
#include "BlankGaps.h"

#include <algorithm>

namespace quillaby {

std::vector<BlankGap> blankGaps(std::vector<RowSpan> content, int threshold)
{
    std::sort(content.begin(), content.end(),
              [](const RowSpan &a, const RowSpan &b) { return a.top < b.top; });
    std::vector<BlankGap> gaps;
    if (content.empty())
        return gaps;
    long long blockBottom = content.front().bottom;
    for (const RowSpan &span : content) {
        if (span.top - blockBottom > threshold)
            gaps.push_back({static_cast<int>(blockBottom), span.top});
        // The running maximum keeps a span nested in an earlier one from shrinking the block:
        // after 0–10 and 2–5, blockBottom stays 10.
        blockBottom = std::max(blockBottom, span.bottom);
    }
    return gaps;
}

} // namespace quillaby
