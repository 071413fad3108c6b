#include "model/DeliveryChoices.h"
#include "output/DeliveryRoll.h"

#include <gtest/gtest.h>

namespace quillaby {
namespace {

ProjectSettings settingsFor(AspectRatio ratio, const char *sizeKey)
{
    ProjectSettings settings;
    settings.choose(VideoFormat::Pal);
    settings.choose(ratio);
    settings.choose(withSize(deliveryOf(settings), *videoSizeOfKey(QString::fromLatin1(sizeKey))));
    return settings;
}

// The view shows 720 model columns and the frame's viewHeight rows: the frame's areas,
// taken back through the page's scale (a PAL 16:9 frame has 1.2 rows to a model row).
TEST(ViewSafeAreasTest, FramesAreasFallOnTheViewsModelPixels)
{
    const SafeAreas dvdWide = viewSafeAreas(settingsFor(AspectRatio::SixteenNine, "DVD"));
    EXPECT_EQ(dvdWide.actionSafe, QRect(QPoint(25, 17), QPoint(694, 462)));
    EXPECT_EQ(dvdWide.titleSafe, QRect(QPoint(36, 24), QPoint(683, 455)));
    EXPECT_EQ(dvdWide.centreCut, QRect(QPoint(90, 0), QPoint(629, 479)));

    // 1920 × 1080 of a 16:9 page: 2.666… columns and 2.25 rows to a model pixel.
    const SafeAreas hd = viewSafeAreas(settingsFor(AspectRatio::SixteenNine, "1920x1080"));
    EXPECT_EQ(hd.actionSafe, QRect(QPoint(25, 17), QPoint(694, 462)));
    EXPECT_EQ(hd.titleSafe, QRect(QPoint(36, 24), QPoint(683, 455)));

    // A 4:3 page stands in the middle of the 16:9 frame: the frame's 4:3 centre is the page.
    const SafeAreas narrowPage = viewSafeAreas(settingsFor(AspectRatio::FourThree, "1920x1080"));
    EXPECT_EQ(narrowPage.centreCut, QRect(QPoint(0, 0), QPoint(719, 575)));
}

} // namespace
} // namespace quillaby
