#include "render/ViewComposition.h"
#include "EdgeWidth.h"
#include "RenderFixtures.h"
#include "render/BandCopy.h"
#include "render/ColourConversion.h"
#include "render/Composer.h"
#include "render/Geometry.h"
#include "render/OutputPage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

// A view's band of model pixels at a pixel ratio.
QImage viewBand(ViewComposition &view, const ProjectSettings &settings, int position, double ratio)
{
    const int rows = viewHeight(settings);
    QImage band(static_cast<int>(std::lround(modelWidth * ratio)),
                static_cast<int>(std::lround(rows * ratio)), QImage::Format_RGB32);
    band.setDevicePixelRatio(ratio);
    band.fill(Qt::magenta);
    view.drawBand(position, band);
    return band;
}

// Each 2 × 2 block of pixels as one pixel of their mean colour.
QImage boxedDown(const QImage &image)
{
    QImage half(image.width() / 2, image.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            int red = 0;
            int green = 0;
            int blue = 0;
            for (const QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb pixel = image.pixel(2 * x + at.x(), 2 * y + at.y());
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
            }
            half.setPixel(x, y, qRgb(red / 4, green / 4, blue / 4));
        }
    }
    return half;
}

// Shapes with square corners: at ratio 2 each model pixel is a block of 2 × 2
// device pixels, page guides included, so the blocks averaged give the band of
// the model image exactly.
CreditsModel blockModel()
{
    CreditsModel model;
    model.settings.ratio = AspectRatio::SixteenNine;
    model.settings.background = Background::Blue;
    addShape(model, boxShape(100, 40, 300, 200, 0x0000FFFF, Layer::Middle));
    addShape(model, boxShape(250, 500, 120, 600, 0x000000FF, Layer::Front));
    addShape(model, boxShape(1300, 10, 700, 5, 0x00FFFFFF, Layer::Back));
    return model;
}

// A model composed for the view, as the window keeps it.
struct ComposedView
{
    explicit ComposedView(CreditsModel composed) : model(std::move(composed)) { compose(true); }

    void compose(bool pageGuides)
    {
        composer.compose({.pageGuides = pageGuides});
        view.modelComposed(pageGuides);
    }
    QImage band(int position, double ratio) { return viewBand(view, model.settings, position, ratio); }

    CreditsModel model;
    Composer composer{model};
    ViewComposition view{model, composer};
};

TEST(ViewComposition, AtRatioOneTheBandIsTheModelImages)
{
    ComposedView composed(blockModel());
    for (int position : {0, 333, 1200}) {
        QImage expected(modelWidth, viewHeight(composed.model.settings), QImage::Format_RGB32);
        expected.fill(colourToRgb(backgroundColour(composed.model.settings)));
        copyBand(composed.composer.modelImage(), position, expected);
        EXPECT_EQ(composed.band(position, 1), expected) << position;
    }
}

TEST(ViewComposition, AtRatioTwoEachModelPixelIsABlockOfFour)
{
    ComposedView composed(blockModel());
    for (bool guides : {true, false}) {
        composed.compose(guides);
        for (int position : {0, 95, 460, 1200}) {
            const QImage sharp = composed.band(position, 2);
            EXPECT_EQ(sharp.size(), QSize(1440, 960));
            EXPECT_EQ(boxedDown(sharp), composed.band(position, 1))
                << position << (guides ? " with guides" : " without guides");
        }
    }
}

TEST(ViewComposition, AtRatioOneAndAHalfRowsAndGuidesFallOnWholeDevicePixels)
{
    ComposedView composed(blockModel());
    const CreditsModel &model = composed.model;
    const QImage band = composed.band(100, 1.5);
    EXPECT_EQ(band.size(), QSize(1080, 720));
    // The guide after the first screen, model row 480, is composition row 720;
    // the band starts at row 150: band rows 570 and 571, dots 4.5 pixels long.
    const QRgb guide = colourToRgb(pageGuideColour(model.settings));
    for (int row : {570, 571}) {
        EXPECT_EQ(band.pixel(0, row), guide) << row;
        EXPECT_EQ(band.pixel(4, row), guide) << row;
        EXPECT_NE(band.pixel(6, row), guide) << row;
        EXPECT_EQ(band.pixel(9, row), guide) << row;
    }
    EXPECT_NE(band.pixel(0, 569), guide);
    EXPECT_NE(band.pixel(0, 572), guide);
}

// The view at ratio 2 draws text as the 1080p export does: as sharp, and far
// sharper than the model image enlarged pixel by pixel.
TEST(ViewComposition, TextAtRatioTwoIsAsSharpAsThe1080pExport)
{
    CreditsModel model;
    model.settings.background = Background::Black;
    TextMode names;
    names.size = 16;
    names.bold = true;
    names.color = 0x00FFFFFF;
    const int mode = addTextMode(model, names);
    for (int i = 0; i < 8; ++i)
        addTextField(model, mode, 60 + 40 * i, QStringLiteral("Crew member number %1, Lighting").arg(i));
    ComposedView composed(model);

    const QImage sharp = composed.band(0, 2);
    const QImage enlarged = composed.band(0, 1).scaled(sharp.size());
    const OutputPage hd(model.settings, {1920, 1080});
    TiledComposer frames(model, hd, ModelBackground::Colour);
    QImage frame(hd.width(), hd.height(), QImage::Format_RGB32);
    frames.copyRows(0, frame);

    const QRect text(0, 100, 1440, 700);
    const double viewEdge = meanEdgeWidth(sharp, text);
    const double exportEdge = meanEdgeWidth(frame, text);
    const double enlargedEdge = meanEdgeWidth(enlarged, text);
    EXPECT_LE(viewEdge, exportEdge + 0.1) << viewEdge << " " << exportEdge;
    EXPECT_LT(viewEdge, 0.7 * enlargedEdge) << viewEdge << " " << enlargedEdge;
}

} // namespace
