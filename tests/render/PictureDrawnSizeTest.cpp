/*
 * Checks that pictureDrawnSize takes the width as the room between the margins, 720 - H - H2. The
 * height is that width times the crop area's height over its width, or the image's proportions
 * when no crop is set, times the picture's stretch and the output stretch. It is rounded half up
 * and only then made positive, while a negative width is kept. Also checks that a picture without
 * an image has no size and that pictureTopRow rounds V times the stretch half to even.
 */
#include "render/PictureDrawing.h"

#include "RenderFixtures.h"

#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::solidImage;

namespace {

// For the 360 × 240 image below, WholePicture gives 720 × 240 / 360 = 480, and CropArea's 100 × 50
// corners give 720 × 50 / 100 = 360.
struct SizeCase
{
    const char *name;
    int h, h2;
    float stretch;
    int x1, y1, x2, y2;
    double s;
    int width, height;
};

class PictureSizes : public ::testing::TestWithParam<SizeCase>
{};

TEST_P(PictureSizes, FromMarginsProportionsAndStretch)
{
    const SizeCase &c = GetParam();
    Picture picture;
    picture.image = solidImage(360, 240, qRgb(0, 0, 0));
    picture.h = static_cast<std::int16_t>(c.h);
    picture.h2 = static_cast<std::int16_t>(c.h2);
    picture.stretch = c.stretch;
    picture.x1 = static_cast<std::int16_t>(c.x1);
    picture.y1 = static_cast<std::int16_t>(c.y1);
    picture.x2 = static_cast<std::int16_t>(c.x2);
    picture.y2 = static_cast<std::int16_t>(c.y2);
    const DrawnSize size = pictureDrawnSize(picture, c.s);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
}

// Margins of 400 and 400 leave 720 - 800 = -80 columns, and that width stays negative. Its height,
// -80 × 240 / 360 = -53.3, comes out as 53. Corners with no width or no height give a height of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureSizes,
    ::testing::Values(SizeCase{"WholePicture", 0, 0, 1, 0, 0, 0, 0, 1, 720, 480},
                      SizeCase{"HalfStretch", 0, 0, 0.5f, 0, 0, 0, 0, 1, 720, 240},
                      SizeCase{"FrameStretch", 0, 0, 1, 0, 0, 0, 0, 1.2, 720, 576},
                      SizeCase{"NtscStretch", 0, 0, 1, 0, 0, 0, 0, 5.0 / 6.0, 720, 400},
                      SizeCase{"Margins", 100, 20, 1, 0, 0, 0, 0, 1, 600, 400},
                      SizeCase{"CropArea", 0, 0, 1, 10, 20, 110, 70, 1, 720, 360},
                      SizeCase{"ReversedCrop", 0, 0, 1, 110, 70, 10, 20, 1, 720, 360},
                      SizeCase{"NegativeRatioMadePositive", 0, 0, 1, 10, 70, 110, 20, 1, 720, 360},
                      SizeCase{"CropWithoutWidth", 0, 0, 1, 10, 20, 10, 70, 1, 720, 0},
                      SizeCase{"CropWithoutHeight", 0, 0, 1, 10, 20, 110, 20, 1, 720, 0},
                      SizeCase{"NoWidthBetweenMargins", 400, 400, 1, 0, 0, 0, 0, 1, -80, 53},
                      // -2.5 rounds up to -2 before the absolute value is taken.
                      SizeCase{"RoundedBeforeAbsolute", 400, 325, 1, 0, 0, 2, 1, 1, -5, 2},
                      SizeCase{"RoundsHalfUp", 0, 715, 1, 0, 0, 2, 1, 1, 5, 3}),
    [](const ::testing::TestParamInfo<SizeCase> &info) { return std::string(info.param.name); });

// With no image there are no proportions to scale by, so both sizes are 0 rather than the full
// margin width.
TEST(PictureSize, PictureWithoutImageHasNoSize)
{
    const DrawnSize size = pictureDrawnSize(Picture{}, 1);
    EXPECT_EQ(size.width, 0);
    EXPECT_EQ(size.height, 0);
}

TEST(PictureSize, TopRowIsStretchedHalvesToEven)
{
    Picture picture;
    picture.v = 5;
    EXPECT_EQ(pictureTopRow(picture, 1.3), 6); // 6.5
    EXPECT_EQ(pictureTopRow(picture, 1.5), 8); // 7.5
    EXPECT_EQ(pictureTopRow(picture, 1.2), 6);
}

} // namespace
