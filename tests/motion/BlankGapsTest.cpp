/*
 * Runs blankGaps over a table of cases: content rows in any order merge into blocks where they
 * overlap or touch, and only blank spans between blocks taller than the threshold come back.
 */
#include "motion/BlankGaps.h"

#include <gtest/gtest.h>

using namespace quillaby;

namespace {

TEST(BlankGaps, BetweenBlocksAndTallerThanTheThreshold)
{
    const struct
    {
        const char *what;
        std::vector<RowSpan> content;
        // A gap exactly this tall is not reported: in the last case 200..230 is dropped, 250..300
        // kept.
        int threshold;
        std::vector<BlankGap> gaps;
    } cases[] = {
        {"none without content", {}, 30, {}},
        {"two blocks", {{100, 200}, {300, 350}}, 30, {{200, 300}}},
        {"in any order", {{300, 350}, {100, 200}}, 30, {{200, 300}}},
        {"overlapping rows make one block", {{100, 200}, {150, 260}, {300, 350}}, 30, {{260, 300}}},
        {"a tall one spans the others", {{0, 1000}, {100, 200}, {500, 600}}, 30, {}},
        {"touching rows make one block", {{100, 200}, {200, 250}}, 0, {}},
        {"as tall as the threshold stays", {{100, 200}, {230, 250}, {300, 310}}, 30, {{250, 300}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(blankGaps(c.content, c.threshold), c.gaps);
    }
}

} // namespace
