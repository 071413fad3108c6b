/*
 * Checks what composing onto a transparent background gives instead of a background colour. The
 * fixture builds one model, and each test composes it with `compose`, which reuses the one
 * composer, so the image it returns changes with every call. The first test hides a shape and
 * reads the raw premultiplied pixels: zero where nothing is drawn, full colour where something
 * opaque is. The second lays the transparent result over each background colour and compares it
 * with the opaque composition. The third shows that the xor-mode bar makes everything it spans
 * opaque.
 */
#include "model/EnumTable.h"
#include "render/ColourConversion.h"
#include "render/Composer.h"
#include "render/Geometry.h"

#include "RenderFixtures.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

constexpr Colour magenta = 0x00FF00FF;
constexpr DrawMode xorDrawMode = DrawMode::XorPen;

// Texts, a picture with a transparent colour, an opaque picture, a shape in copy mode and
// one in xor mode that reaches over bare background, text and the copy shape.
class TransparentCompositionTest : public ::testing::Test
{
protected:
    TransparentCompositionTest()
    {
        model.settings.ratio = AspectRatio::SixteenNine;
        TextMode names;
        names.size = 40;
        names.bold = true;
        names.color = 0x00FFFFFF;
        names.alignment = Alignment::Center;
        TextMode roles = names;
        roles.size = 12;
        roles.bold = false;
        roles.italic = true;
        roles.color = 0x0040C0FF;
        addTextField(model, addTextMode(model, names), 20,
                     QStringLiteral("Morag Ellison|Desmond Achterberg"));
        addTextField(model, addTextMode(model, roles), 140, QStringLiteral("Lighting and Sound"));

        QImage keyed(40, 20, QImage::Format_RGB32);
        keyed.fill(qRgb(255, 0, 0));
        for (int y = 0; y < 20; ++y)
            std::fill_n(reinterpret_cast<QRgb *>(keyed.scanLine(y)) + 20, 20, qRgb(255, 0, 255));
        Picture picture = solidPicture(200, 40, 20, 0);
        picture.image = keyed;
        picture.h = 100;
        picture.h2 = modelWidth - 100 - 80; // drawn 80 wide, 40 high
        picture.hasTransparentColor = true;
        picture.transparentcolor = magenta;
        addPicture(model, picture);
        Picture opaque = solidPicture(200, 10, 10, qRgb(0, 160, 0));
        opaque.h = 400;
        opaque.h2 = modelWidth - 400 - 40;
        addPicture(model, opaque);

        addShape(model, boxShape(260, 300, 120, 40, 0x00336699, Layer::Back));
        Shape xorBar = boxShape(30, 20, 680, 260, 0x0000F0F0, Layer::Front);
        xorBar.drawmode = xorDrawMode;
        addShape(model, xorBar);
    }

    // Stretch 1 makes model rows and image rows one to one. The reference stays valid only until
    // the next compose.
    const QImage &compose(ModelBackground background)
    {
        composer.compose(ComposeOptions::frames(1, background));
        return composer.modelImage();
    }

    // Reading the stored word rather than calling pixel() keeps the premultiplied value, so a
    // half-covered pixel keeps its scaled channels instead of being converted back.
    static QRgb premultipliedAt(const QImage &image, int x, int y)
    {
        return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
    }

    CreditsModel model;
    Composer composer{model};
};

TEST_F(TransparentCompositionTest, BareBackgroundIsTransparentAndWhatIsDrawnOpaque)
{
    model.shapes[2].hide = true; // the xor bar, which makes what it covers opaque
    const QImage image = compose(ModelBackground::Transparent);
    ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);

    EXPECT_EQ(premultipliedAt(image, 5, 5), 0u) << "bare background";
    // The expected value reads the Colour's low byte as red: 0x00336699 gives red 0x99 and blue
    // 0x33.
    EXPECT_EQ(premultipliedAt(image, 360, 280), qRgb(0x99, 0x66, 0x33)) << "copy-mode shape";
    EXPECT_EQ(premultipliedAt(image, 110, 210), qRgb(255, 0, 0)) << "picture";
    EXPECT_EQ(premultipliedAt(image, 170, 210), 0u) << "the picture's transparent colour";
    EXPECT_EQ(premultipliedAt(image, 420, 210), qRgb(0, 160, 0)) << "picture without one";

    int opaqueText = 0;
    int edges = 0;
    // Rows 20 to 159 hold both text fields; edge pixels with alpha strictly between 0 and 255 show
    // that antialiasing survives on a transparent background.
    for (int y = 20; y < 160; ++y) {
        for (int x = 0; x < modelWidth; ++x) {
            const int alpha = qAlpha(premultipliedAt(image, x, y));
            opaqueText += alpha == 255;
            edges += alpha > 0 && alpha < 255;
        }
    }
    EXPECT_GT(opaqueText, 2000) << "the letters' insides";
    EXPECT_GT(edges, 500) << "antialiased letter edges, partly transparent";
}

// The transparent composition laid over the background colour gives the composition made
// on that colour, for every colour: texts with their edges, pictures with a transparent
// colour, copy-mode shapes, and (drawn as over the background) a shape in xor mode.
TEST_F(TransparentCompositionTest, OverTheBackgroundColourItEqualsTheOpaqueComposition)
{
    for (Background background :
         {Background::Black, Background::Blue, Background::Red, Background::Green, Background::White}) {
        SCOPED_TRACE(numberOf(background));
        model.settings.background = background;
        const QImage opaque = compose(ModelBackground::Colour);
        ASSERT_EQ(opaque.format(), QImage::Format_RGB32);
        // copy() makes a deep copy, so these pixels no longer share the buffer that the composer
        // writes on its next compose.
        const QImage transparent = compose(ModelBackground::Transparent).copy();
        ASSERT_EQ(transparent.size(), opaque.size());

        QImage laid(transparent.size(), QImage::Format_ARGB32_Premultiplied);
        laid.fill(colourToRgb(backgroundColour(background)));
        {
            QPainter painter(&laid);
            // The default source-over operator gives source plus destination times (1 − alpha). A
            // white edge pixel of alpha 128 over black therefore gives about 128 per channel, as
            // drawing it on black would.
            painter.drawImage(0, 0, transparent);
        }
        int worst = 0;
        for (int y = 0; y < opaque.height(); ++y) {
            const auto *expected = reinterpret_cast<const QRgb *>(opaque.constScanLine(y));
            const auto *actual = reinterpret_cast<const QRgb *>(laid.constScanLine(y));
            for (int x = 0; x < opaque.width(); ++x) {
                worst = std::max({worst, std::abs(qRed(expected[x]) - qRed(actual[x])),
                                  std::abs(qGreen(expected[x]) - qGreen(actual[x])),
                                  std::abs(qBlue(expected[x]) - qBlue(actual[x]))});
            }
        }
        // A tolerance of one level allows for rounding when colours are premultiplied and then
        // composited.
        EXPECT_LE(worst, 1);
    }
}

TEST_F(TransparentCompositionTest, ShapesInOtherRasterModesFallBackToOpaque)
{
    const QImage image = compose(ModelBackground::Transparent);
    // The steps of 7 and 11 sample a coarse grid over the bar's area, which covers bare
    // background, text and the copy-mode shape alike.
    for (int y = 30; y < 290; y += 7) {
        for (int x = 20; x < 700; x += 11)
            ASSERT_EQ(qAlpha(premultipliedAt(image, x, y)), 255) << x << ", " << y;
    }
    // Outside the bar the background stays transparent.
    EXPECT_EQ(premultipliedAt(image, 10, 10), 0u);
}

} // namespace
