/*
 * Checks, for each video format and aspect ratio, the view height, frame height, frame rate and
 * output stretch that Geometry derives from ProjectSettings, and that the stretch times the view
 * height gives the frame height. It then checks the background colour and page guide for each
 * Background value. Last, it checks that model colours keep red in the low byte, survive a round
 * trip through QRgb and lose their high byte.
 */
#include "render/Geometry.h"
#include "render/ColourConversion.h"

#include <gtest/gtest.h>

using namespace quillaby;

namespace {

// One expected row. The view height is 576 with 4:3 and 480 with 16:9 whatever the format, while
// the frame height follows the format alone.
struct FormatCase
{
    VideoFormat format;
    AspectRatio ratio;
    int viewHeight;
    int frameHeight;
    double frameRate;
    double stretch;
};

class OutputGeometry : public ::testing::TestWithParam<FormatCase>
{};

TEST_P(OutputGeometry, FollowsFormatAndRatio)
{
    const FormatCase &c = GetParam();
    ProjectSettings settings;
    settings.format = c.format;
    settings.ratio = c.ratio;
    EXPECT_EQ(viewHeight(settings), c.viewHeight);
    EXPECT_EQ(frameHeight(settings), c.frameHeight);
    EXPECT_DOUBLE_EQ(frameRate(settings), c.frameRate);
    // This compares exactly, so each expected stretch must be written as the same double the code
    // computes, such as 5.0 / 6.0.
    EXPECT_EQ(outputStretch(settings), c.stretch);
    // s stretches the rows of one view over the lines of one frame.
    EXPECT_NEAR(outputStretch(settings) * viewHeight(settings), frameHeight(settings), 1e-9);
}

// PAL at 16:9 spreads 480 view rows over 576 lines, and 576 / 480 = 1.2. NTSC at 4:3 spreads 576
// rows over 480 lines, which gives 5/6.
INSTANTIATE_TEST_SUITE_P(
    FourStretches, OutputGeometry,
    ::testing::Values(FormatCase{VideoFormat::Pal, AspectRatio::FourThree, 576, 576, 25, 1.0},
                      FormatCase{VideoFormat::Pal, AspectRatio::SixteenNine, 480, 576, 25, 1.2},
                      FormatCase{VideoFormat::Ntsc, AspectRatio::FourThree, 576, 480, 29.97, 5.0 / 6.0},
                      FormatCase{VideoFormat::Ntsc, AspectRatio::SixteenNine, 480, 480, 29.97, 1.0},
                      FormatCase{VideoFormat::NtscFilm, AspectRatio::FourThree, 576, 480, 23.976, 5.0 / 6.0},
                      FormatCase{VideoFormat::NtscFilm, AspectRatio::SixteenNine, 480, 480, 23.976, 1.0}));

struct BackgroundCase
{
    Background background;
    QRgb colour;
    QRgb guide;
};

class Backgrounds : public ::testing::TestWithParam<BackgroundCase>
{};

TEST_P(Backgrounds, ColourAndComplementaryGuide)
{
    const BackgroundCase &c = GetParam();
    ProjectSettings settings;
    settings.background = c.background;
    EXPECT_EQ(colourToRgb(backgroundColour(settings)), c.colour);
    EXPECT_EQ(colourToRgb(pageGuideColour(settings)), c.guide);
}

// Each guide is the background with every channel set to 255 minus its value, so black gets white
// and blue gets yellow.
INSTANTIATE_TEST_SUITE_P(
    FiveColours, Backgrounds,
    ::testing::Values(BackgroundCase{Background::Black, qRgb(0, 0, 0), qRgb(255, 255, 255)},
                      BackgroundCase{Background::Blue, qRgb(0, 0, 255), qRgb(255, 255, 0)},
                      BackgroundCase{Background::Red, qRgb(255, 0, 0), qRgb(0, 255, 255)},
                      BackgroundCase{Background::Green, qRgb(0, 255, 0), qRgb(255, 0, 255)},
                      BackgroundCase{Background::White, qRgb(255, 255, 255), qRgb(0, 0, 0)}));

TEST(Backgrounds, ModelColoursKeepRedInTheLowByte)
{
    EXPECT_EQ(backgroundColour(Background::Red), 0x000000FF);
    EXPECT_EQ(backgroundColour(Background::Blue), 0x00FF0000);
    EXPECT_EQ(rgbToColour(colourToRgb(0x00123456)), 0x00123456);
    // The high byte of a model colour carries nothing.
    EXPECT_EQ(colourToRgb(0x7F000000), qRgb(0, 0, 0));
}

} // namespace
