#include "../render/RenderFixtures.h"

#include "output/ScaledFrameAssembler.h"
#include "render/ColourConversion.h"
#include "render/Geometry.h"

#include <gtest/gtest.h>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

const QRgb blue = qRgb(0, 0, 255);
const QRgb orange = qRgb(255, 160, 0);

// A 4:3 page with an orange bar from model row 100 to 200 across the page.
CreditsModel barModel(AspectRatio ratio)
{
    CreditsModel model;
    model.settings.ratio = ratio;
    model.settings.background = Background::Blue;
    addShape(model, boxShape(100, 0, 720, 100, rgbToColour(orange), Layer::Middle));
    addPanControl(model, 0);
    return model;
}

bool columnIs(const QImage &frame, int x, QRgb colour)
{
    for (int y = 0; y < frame.height(); ++y) {
        if (frame.pixel(x, y) != colour)
            return false;
    }
    return true;
}

} // namespace

// The frame of a view position starts at floor(position × ky + 0.5); a 4:3 page stands in the
// middle of the 16:9 frame with bars of the background colour.
TEST(ScaledFrameAssembler, PlacesThePageInTheFrame)
{
    ScaledFrameAssembler assembler(barModel(AspectRatio::FourThree), {1280, 720});
    const OutputPage &page = assembler.page();
    ASSERT_EQ(page.left(), 160);
    ASSERT_EQ(page.width(), 960);
    const QImage &frame = assembler.assembleFrame(page.frameTop(40)); // row 50 of the page
    EXPECT_EQ(frame.size(), QSize(1280, 720));
    EXPECT_TRUE(columnIs(frame, 0, blue));
    EXPECT_TRUE(columnIs(frame, 159, blue));
    EXPECT_TRUE(columnIs(frame, 1120, blue));
    // The bar spans page rows 125 to 250, frame rows 75 to 200, the page's columns only.
    EXPECT_EQ(frame.pixel(160, 74), blue);
    EXPECT_EQ(frame.pixel(160, 75), orange);
    EXPECT_EQ(frame.pixel(1119, 199), orange);
    EXPECT_EQ(frame.pixel(1119, 200), blue);
    // Frame rows above the page's top show the background; the page starts at row 125.
    const QImage &early = assembler.assembleFrame(page.frameTop(-100));
    EXPECT_EQ(early.pixel(640, 0), blue);
    EXPECT_EQ(early.pixel(640, 249), blue);
    EXPECT_EQ(early.pixel(640, 250), orange);
}

TEST(ScaledFrameAssembler, TransparentBarsAndBackground)
{
    ScaledFrameAssembler assembler(barModel(AspectRatio::FourThree), {1280, 720},
                                   ModelBackground::Transparent);
    const QImage &frame = assembler.assembleFrame(0);
    EXPECT_EQ(frame.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(frame.pixel(10, 10), QRgb{0});
    EXPECT_EQ(frame.pixel(640, 10), QRgb{0});
    EXPECT_EQ(frame.pixel(640, 150), orange);
}

// With the AVI background picture, the picture fills the page where the model is bare.
TEST(ScaledFrameAssembler, LaysThePageOverTheAviBackgroundPicture)
{
    CreditsModel model = barModel(AspectRatio::SixteenNine);
    model.settings.aviBackgroundMode = AviBackground::Picture;
    model.settings.aviBackgroundImage = solidImage(16, 9, qRgb(10, 200, 30));
    ScaledFrameAssembler assembler(model, {1920, 1080});
    const QImage &frame = assembler.assembleFrame(0);
    EXPECT_EQ(frame.pixel(5, 5), qRgb(10, 200, 30));
    EXPECT_EQ(frame.pixel(960, 100 * 1080 / 480 + 10), orange);
}
