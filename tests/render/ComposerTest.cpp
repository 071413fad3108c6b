#include "render/Composer.h"
#include "render/TextDrawing.h"

#include "RenderFixtures.h"

#include <gtest/gtest.h>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

constexpr QRgb blue = qRgb(0, 0, 255);

class ComposerTest : public ::testing::Test
{
protected:
    ComposerTest() { model.settings.ratio = AspectRatio::SixteenNine; } // 480 rows per view

    CompositionResult compose(bool pageFlag = false, double stretch = 1)
    {
        return composer.compose({.stretch = stretch, .pageGuides = pageFlag});
    }
    QRgb pixel(int x, int y) const { return composer.modelImage().pixel(x, y); }
    int textMode(Layer layer = Layer::Middle, Colour colour = 0x00FFFFFF)
    {
        TextMode mode;
        mode.layer = layer;
        mode.color = colour;
        mode.size = 40;
        mode.bold = true;
        return addTextMode(model, mode);
    }

    CreditsModel model;
    Composer composer{model};
};

TEST_F(ComposerTest, EmptyModelDrawsNothingAndDisablesOutputs)
{
    addTextField(model, textMode(), 100, QStringLiteral("hidden"), true);
    addShape(model, [] {
        Shape shape = boxShape(50, 0, 10, 10, 0, Layer::Front);
        shape.hide = true;
        return shape;
    }());
    Picture unreadable;
    unreadable.v = 10;
    unreadable.filename = QStringLiteral("/missing.bmp");
    addPicture(model, unreadable);
    addPanControl(model, 300, true);

    const int heightBefore = composer.modelImage().height();
    const CompositionResult result = compose(true);
    EXPECT_EQ(result.modelHeight, 0);
    EXPECT_EQ(result.modelTop, -1);
    EXPECT_EQ(result.scrollMaximum, 1);
    EXPECT_FALSE(result.outputsEnabled);
    // The image keeps its height, cleared to the background.
    EXPECT_EQ(composer.modelImage().height(), heightBefore);
    EXPECT_EQ(pixel(5, 10), blue);
    EXPECT_EQ(model.pictures[1].drawHeight, 0);
}

TEST_F(ComposerTest, PanControlsAloneSetTheHeightButNotTheTop)
{
    addPanControl(model, initialPanPosition);
    addPanControl(model, 700);
    addPanControl(model, 900, true);
    const CompositionResult result = compose(true);
    EXPECT_EQ(result.modelHeight, 700);
    EXPECT_EQ(result.modelTop, -1);
    EXPECT_EQ(result.scrollMaximum, 701);
    EXPECT_TRUE(result.outputsEnabled);
    EXPECT_EQ(composer.modelImage().height(), 50 + 480 + 700);
    EXPECT_EQ(pixel(100, 100), blue);
}

TEST_F(ComposerTest, EachKindCountsWithItsOwnBottomEdge)
{
    const int mode = textMode();
    addTextField(model, mode, 200, QStringLiteral("Cast|Jane Doe"));
    const TextModeStyle style{model.textModes[mode], textFormat(model.textModes[mode]),
                              std::make_shared<const MeasuredFont>(textModeFont(model.textModes[mode])),
                              nullptr};
    const int textBottom = 200 + measureTextField(model.textFields[1], style);

    addPicture(model, solidPicture(150, 360, 240, qRgb(0, 255, 0)));
    addShape(model, boxShape(120, 0, 10, 90, 0, Layer::Back));
    addPanControl(model, 100);

    CompositionResult result = compose();
    EXPECT_EQ(result.modelTop, 120);
    EXPECT_EQ(result.modelHeight, std::max({textBottom, 150 + 480, 120 + 90}));

    model.shapes[1].height = 900;
    result = compose();
    EXPECT_EQ(result.modelHeight, 1020);
    addPanControl(model, 2000);
    EXPECT_EQ(compose().modelHeight, 2000);
}

TEST_F(ComposerTest, HiddenPictureGetsItsSizeButDoesNotCount)
{
    Picture picture = solidPicture(10, 360, 240, qRgb(0, 255, 0));
    picture.hide = true;
    addPicture(model, picture);
    addPanControl(model, 50);
    const CompositionResult result = compose();
    EXPECT_EQ(result.modelHeight, 50);
    EXPECT_EQ(result.modelTop, -1);
    EXPECT_EQ(model.pictures[1].drawWidth, 720);
    EXPECT_EQ(model.pictures[1].drawHeight, 480);
    EXPECT_EQ(pixel(100, 20), blue);
}

TEST_F(ComposerTest, TextFieldWithoutALiveTextModeIsSkipped)
{
    addTextField(model, 7, 300, QStringLiteral("orphan"));
    EXPECT_EQ(compose().modelHeight, 0);
}

TEST_F(ComposerTest, ImageHeightFollowsTheStretch)
{
    addShape(model, boxShape(0, 0, 10, 100, 0, Layer::Back));
    for (auto [stretch, rows] : {std::pair{1.0, 630}, {1.2, 756}, {5.0 / 6.0, 525}}) {
        const CompositionResult result = compose(false, stretch);
        // Shapes count unstretched; the image holds the stretched rows.
        EXPECT_EQ(result.modelHeight, 100);
        EXPECT_EQ(composer.modelImage().height(), rows) << stretch;
        EXPECT_EQ(composer.modelImage().width(), 720);
    }
}

TEST_F(ComposerTest, StretchPlacesPicturesAndShapesOnStretchedRows)
{
    addPicture(model, solidPicture(100, 360, 240, qRgb(0, 255, 0)));
    addShape(model, boxShape(1000, 0, 720, 50, 0x000000FF, Layer::Back));
    compose(false, 1.2);
    EXPECT_EQ(model.pictures[1].drawHeight, 576);
    EXPECT_EQ(pixel(360, 119), blue);
    EXPECT_EQ(pixel(360, 120), qRgb(0, 255, 0));
    EXPECT_EQ(pixel(360, 120 + 575), qRgb(0, 255, 0));
    EXPECT_EQ(pixel(360, 120 + 576), blue);
    EXPECT_EQ(pixel(360, 1199), blue);
    EXPECT_EQ(pixel(360, 1200), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(360, 1259), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(360, 1260), blue);
}

QRect inkBox(const QImage &image, QRgb background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST_F(ComposerTest, StretchMovesTextRowsButKeepsTheGlyphSize)
{
    addTextField(model, textMode(), 100, QStringLiteral("H|H"));
    compose(false, 1);
    const QRect plain = inkBox(composer.modelImage(), blue);
    compose(false, 1.2);
    const QRect stretched = inkBox(composer.modelImage(), blue);
    const double line = MeasuredFont(textModeFont(model.textModes[1])).lineHeight();
    // Both lines' glyphs start 20 rows lower, the second a further 0.2 L lower.
    EXPECT_NEAR(stretched.top() - plain.top(), 20, 1);
    EXPECT_NEAR(stretched.bottom() - plain.bottom(), 20 + 0.2 * line, 1);
    EXPECT_EQ(stretched.left(), plain.left());
    EXPECT_EQ(stretched.width(), plain.width());
}

// A pixel that the text's glyphs cover fully when drawn alone.
QPoint solidTextPixel(const QImage &image, QRgb textColour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == textColour)
                return {x, y};
        }
    }
    return {-1, -1};
}

TEST_F(ComposerTest, LayersDrawBackToFrontAndKindsShapesPicturesTexts)
{
    const int middleText = textMode(Layer::Middle, 0x00FFFFFF);
    addTextField(model, middleText, 10, QStringLiteral("HHHH"));
    compose();
    const QPoint inText = solidTextPixel(composer.modelImage(), qRgb(255, 255, 255));
    ASSERT_GE(inText.x(), 0);

    // A back shape lies under the middle text; a front shape above it.
    const int back = addShape(model, boxShape(0, 0, 720, 200, 0x000000FF, Layer::Back));
    compose();
    EXPECT_EQ(pixel(inText.x(), inText.y()), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(0, 0), qRgb(255, 0, 0));
    addShape(model, boxShape(0, 0, 720, 200, 0x0000FF00, Layer::Front));
    compose();
    EXPECT_EQ(pixel(inText.x(), inText.y()), qRgb(0, 255, 0));

    // Within the back layer: texts above pictures above shapes.
    model.shapes.remove(2);
    model.textModes[middleText].layer = Layer::Back;
    Picture picture = solidPicture(0, 20, 20, qRgb(0, 0, 0));
    picture.h2 = 700;
    picture.layer = Layer::Back;
    addPicture(model, picture);
    compose();
    EXPECT_EQ(pixel(inText.x(), inText.y()), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(30, 150), qRgb(255, 0, 0));
    EXPECT_TRUE(model.shapes.isLive(back));
}

TEST_F(ComposerTest, LaterListRowIsDrawnOnTop)
{
    // Slot order is the reverse of row order: rows sort by V.
    addShape(model, boxShape(110, 0, 100, 100, 0x0000FF00, Layer::Middle));
    addShape(model, boxShape(100, 0, 100, 100, 0x000000FF, Layer::Middle));
    compose();
    EXPECT_EQ(pixel(50, 105), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(50, 150), qRgb(0, 255, 0));
}

struct GuideCase
{
    Background background;
    QRgb guide;
};

class PageGuides : public ComposerTest, public ::testing::WithParamInterface<GuideCase>
{};

TEST_P(PageGuides, DottedRowsInTheComplementColourAtEachScreenful)
{
    model.settings.background = GetParam().background;
    addPanControl(model, 1430);
    compose(true);
    const QRgb background = pixel(1, 1);
    // k × 480 for k = 1, 2, 3 while k × 480 ≤ 1430 + 480; row 1920 lies in the spare rows.
    for (int row : {480, 960, 1440}) {
        EXPECT_EQ(pixel(0, row), GetParam().guide) << row;
        EXPECT_EQ(pixel(2, row), GetParam().guide) << row;
        EXPECT_EQ(pixel(3, row), background) << row;
        EXPECT_EQ(pixel(6, row), GetParam().guide) << row;
        EXPECT_EQ(pixel(0, row - 1), background) << row;
    }
    ASSERT_EQ(composer.modelImage().height(), 50 + 480 + 1430);
    EXPECT_EQ(pixel(0, 1920), background);
}

INSTANTIATE_TEST_SUITE_P(FiveBackgrounds, PageGuides,
                         ::testing::Values(GuideCase{Background::Black, qRgb(255, 255, 255)},
                                           GuideCase{Background::Blue, qRgb(255, 255, 0)},
                                           GuideCase{Background::Red, qRgb(0, 255, 255)},
                                           GuideCase{Background::Green, qRgb(255, 0, 255)},
                                           GuideCase{Background::White, qRgb(0, 0, 0)}));

TEST_F(ComposerTest, GuidesLieUnderEntitiesAndOnlyWhenAsked)
{
    addShape(model, boxShape(470, 0, 100, 20, 0x000000FF, Layer::Back));
    addPanControl(model, 600);
    compose(true);
    EXPECT_EQ(pixel(0, 480), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(200, 480), qRgb(255, 255, 0));
    compose(false);
    EXPECT_EQ(pixel(200, 480), blue);
}

TEST_F(ComposerTest, GuidesFollowTheStretch)
{
    addPanControl(model, 600);
    compose(true, 1.2);
    EXPECT_EQ(pixel(0, 576), qRgb(255, 255, 0));
    EXPECT_EQ(pixel(0, 1152), qRgb(255, 255, 0));
    EXPECT_EQ(pixel(0, 480), blue);
}

TEST_F(ComposerTest, BackgroundColourClearsTheImage)
{
    addPanControl(model, 10);
    model.settings.background = Background::Green;
    compose();
    EXPECT_EQ(pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(pixel(719, composer.modelImage().height() - 1), qRgb(0, 255, 0));
}

TEST_F(ComposerTest, HeightIsHeldToTheScrollRange)
{
    addPicture(model, solidPicture(0, 1, 100, qRgb(0, 0, 0)));
    const CompositionResult result = compose();
    EXPECT_EQ(model.pictures[1].drawHeight, 32767);
    EXPECT_EQ(result.modelHeight, Composer::largestModelHeight);
    EXPECT_EQ(result.scrollMaximum, 32767);
}

} // namespace
