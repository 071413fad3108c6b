#include "render/SafeAreas.h"

#include <gtest/gtest.h>

namespace quillaby {
namespace {

struct SafeAreasCase
{
    QSize size;
    double aspect;
    QRect actionSafe;
    QRect titleSafe;
    std::optional<QRect> centreCut;
};

const SafeAreasCase safeAreasCases[] = {
    // 3.5 % and 5 % margins: 67.2 × 37.8 and 96 × 54 pixels.
    {{1920, 1080}, 16.0 / 9, {67, 38, 1786, 1004}, {96, 54, 1728, 972}, QRect(240, 0, 1440, 1080)},
    {{3840, 2160}, 16.0 / 9, {134, 76, 3572, 2008}, {192, 108, 3456, 1944}, QRect(480, 0, 2880, 2160)},
    {{1280, 720}, 16.0 / 9, {45, 25, 1190, 670}, {64, 36, 1152, 648}, QRect(160, 0, 960, 720)},
    // The DVD frame: 25.2 × 20.16 and 36 × 28.8; a 16:9 one shows 540 of its columns on 4:3.
    {{720, 576}, 16.0 / 9, {25, 20, 670, 536}, {36, 29, 648, 518}, QRect(90, 0, 540, 576)},
    {{720, 576}, 4.0 / 3, {25, 20, 670, 536}, {36, 29, 648, 518}, std::nullopt},
    {{720, 480}, 4.0 / 3, {25, 17, 670, 446}, {36, 24, 648, 432}, std::nullopt},
};

TEST(SafeAreasTest, AreasLieOnTheRightPixels)
{
    for (const SafeAreasCase &c : safeAreasCases) {
        const SafeAreas areas = safeAreasOf(c.size, c.aspect);
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " at " << c.aspect);
        EXPECT_EQ(areas.actionSafe, c.actionSafe);
        EXPECT_EQ(areas.titleSafe, c.titleSafe);
        EXPECT_EQ(areas.centreCut, c.centreCut);
    }
}

} // namespace
} // namespace quillaby
