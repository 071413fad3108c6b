#include "render/PictureDrawing.h"
#include "render/ColourConversion.h"
#include "render/PictureCache.h"

#include "RenderFixtures.h"

#include <gtest/gtest.h>
#include <set>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

constexpr QRgb canvasColour = qRgb(1, 2, 3); // what lies beneath the picture
constexpr Colour background = 0x00804020;    // the model's background colour
constexpr QRgb backgroundRgb = qRgb(0x20, 0x40, 0x80);

// Each pixel tells where it comes from: red is its column, green its row.
QImage coordinateImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, 77));
    }
    return image;
}

QRgb coordinate(int x, int y)
{
    return qRgb(x, y, 77);
}

// A picture drawn with width H..720-H2, which is its natural width when
// margins leave exactly that many columns: no scaling, so pixels compare exactly.
Picture pictureOf(const QImage &image, int v, int drawWidth)
{
    Picture picture;
    picture.v = static_cast<std::int16_t>(v);
    picture.h = 10;
    picture.h2 = static_cast<std::int16_t>(720 - 10 - drawWidth);
    picture.image = image;
    return picture;
}

QImage draw(const Picture &picture, double stretch = 1, int canvasRows = 700, bool printer = false)
{
    QImage canvas(720, canvasRows, QImage::Format_RGB32);
    canvas.fill(canvasColour);
    QPainter painter(&canvas);
    drawPicture(picture, pictureDrawnSize(picture, stretch),
                DrawingContext{painter, printer, stretch, background, nullptr});
    painter.end();
    return canvas;
}

// The 100 × 50 crop area from (10, 20) of a 200 × 100 coordinate image, given
// from corner (x1, y1) to corner (x2, y2), drawn unscaled.
Picture croppedPicture(int x1, int y1, int x2, int y2)
{
    Picture picture = pictureOf(coordinateImage(200, 100), 5, 100);
    picture.x1 = static_cast<std::int16_t>(x1);
    picture.y1 = static_cast<std::int16_t>(y1);
    picture.x2 = static_cast<std::int16_t>(x2);
    picture.y2 = static_cast<std::int16_t>(y2);
    return picture;
}

QImage croppedArea()
{
    return coordinateImage(200, 100).copy(10, 20, 100, 50);
}

// The drawn box of a picture at H = 10 and the given top row.
QImage drawnBox(const QImage &canvas, int top, QSize size)
{
    return canvas.copy(QRect(QPoint(10, top), size));
}

TEST(PictureDrawing, SpansTheMarginsAtItsRow)
{
    Picture picture;
    picture.v = 30;
    picture.image = solidImage(360, 240, qRgb(0, 200, 0));
    const QImage canvas = draw(picture, 1, 600);
    EXPECT_EQ(canvas.pixel(0, 30), qRgb(0, 200, 0));
    EXPECT_EQ(canvas.pixel(719, 30 + 479), qRgb(0, 200, 0));
    EXPECT_EQ(canvas.pixel(0, 29), canvasColour);
    EXPECT_EQ(canvas.pixel(719, 30 + 480), canvasColour);
}

TEST(PictureDrawing, FrameStretchMovesAndStretchesIt)
{
    Picture picture;
    picture.v = 100;
    picture.image = solidImage(360, 240, qRgb(0, 200, 0));
    const QImage canvas = draw(picture, 1.2, 800);
    EXPECT_EQ(canvas.pixel(5, 119), canvasColour);
    EXPECT_EQ(canvas.pixel(5, 120), qRgb(0, 200, 0));
    EXPECT_EQ(canvas.pixel(5, 120 + 575), qRgb(0, 200, 0));
    EXPECT_EQ(canvas.pixel(5, 120 + 576), canvasColour);
}

TEST(PictureDrawing, CopiesAnUnscaledPictureExactly)
{
    const QImage image = coordinateImage(100, 60);
    EXPECT_EQ(drawnBox(draw(pictureOf(image, 5, 100)), 5, QSize(100, 60)), image);
}

TEST(PictureDrawing, CropAreaIsTheSourceRectangle)
{
    EXPECT_EQ(drawnBox(draw(croppedPicture(10, 20, 110, 70)), 5, QSize(100, 50)), croppedArea());
}

TEST(PictureDrawing, CropEndsBeforeItsRightAndBottomCoordinates)
{
    // (0, 0)-(width - 1, height - 1) leaves out the last column and row.
    Picture picture = pictureOf(coordinateImage(101, 51), 5, 100);
    picture.x2 = 100;
    picture.y2 = 50;
    const QImage canvas = draw(picture);
    EXPECT_EQ(drawnBox(canvas, 5, QSize(100, 50)), coordinateImage(101, 51).copy(0, 0, 100, 50));
    EXPECT_EQ(canvas.pixel(10 + 100, 5), canvasColour);
    EXPECT_EQ(canvas.pixel(10, 5 + 50), canvasColour);
}

TEST(PictureDrawing, FlipMirrorsTheCropArea)
{
    Picture picture = croppedPicture(10, 20, 110, 70);
    picture.flags = PictureFlip;
    const QImage box = drawnBox(draw(picture), 5, QSize(100, 50));
    EXPECT_EQ(box, croppedArea().mirrored(true, false));
    EXPECT_EQ(box.pixel(0, 0), coordinate(109, 20));
}

TEST(PictureDrawing, InvertTurnsEveryChannel)
{
    Picture picture = pictureOf(coordinateImage(100, 50), 5, 100);
    picture.flags = PictureInvert | PictureFlip;
    const QImage box = drawnBox(draw(picture), 5, QSize(100, 50));
    EXPECT_EQ(box.pixel(0, 0), qRgb(255 - 99, 255, 255 - 77));
    EXPECT_EQ(box.pixel(99, 49), qRgb(255, 255 - 49, 255 - 77));
}

// Left half white, right half dark red; a row of pure blue at the bottom.
QImage keyedImage()
{
    QImage image = solidImage(100, 50, qRgb(255, 255, 255));
    for (int y = 0; y < 50; ++y) {
        for (int x = 50; x < 100; ++x)
            image.setPixel(x, y, qRgb(128, 0, 0));
    }
    for (int x = 0; x < 100; ++x)
        image.setPixel(x, 49, qRgb(0, 0, 255));
    return image;
}

TEST(PictureDrawing, TransparentColourIsLeftOut)
{
    Picture picture = pictureOf(keyedImage(), 5, 100);
    picture.hasTransparentColor = true;
    picture.transparentcolor = 0x00FFFFFF;
    const QImage canvas = draw(picture);
    EXPECT_EQ(canvas.pixel(10, 5), canvasColour);
    EXPECT_EQ(canvas.pixel(10 + 49, 5 + 48), canvasColour);
    EXPECT_EQ(canvas.pixel(10 + 50, 5), qRgb(128, 0, 0));
    EXPECT_EQ(canvas.pixel(10, 5 + 49), qRgb(0, 0, 255));
}

TEST(PictureDrawing, InvertedPictureLeavesOutTheInvertedKey)
{
    // White in the file is black when drawn, and black is left out.
    Picture picture = pictureOf(keyedImage(), 5, 100);
    picture.flags = PictureInvert;
    picture.hasTransparentColor = true;
    picture.transparentcolor = 0x00FFFFFF;
    const QImage canvas = draw(picture);
    EXPECT_EQ(canvas.pixel(10, 5), canvasColour);
    EXPECT_EQ(canvas.pixel(10 + 50, 5), qRgb(127, 255, 255));
    EXPECT_EQ(canvas.pixel(10, 5 + 49), qRgb(255, 255, 0));

    // The key is given as 0x00BBGGRR: blue in the file is 0x00FF0000.
    picture.transparentcolor = 0x00FF0000;
    const QImage blueOut = draw(picture);
    EXPECT_EQ(blueOut.pixel(10, 5 + 49), canvasColour);
    EXPECT_EQ(blueOut.pixel(10, 5), qRgb(0, 0, 0));
}

std::set<QRgb> coloursIn(const QImage &image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours;
}

QImage checkerboard()
{
    QImage image(20, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 255) : qRgb(0, 90, 0));
    }
    return image;
}

// Scaled 7 times: with a transparent colour every pixel keeps a colour of
// the file, so the key finds all of its own; without one it is smoothed.
TEST(PictureDrawing, KeyedPicturesAreScaledWithoutBlending)
{
    Picture picture = pictureOf(checkerboard(), 0, 140);
    const QRect box(10, 0, 140, 70);
    const std::set<QRgb> smoothed = coloursIn(draw(picture).copy(box));
    EXPECT_GT(smoothed.size(), 2u);

    picture.hasTransparentColor = true;
    picture.transparentcolor = 0x00FF00FF;
    const std::set<QRgb> keyed = coloursIn(draw(picture).copy(box));
    EXPECT_EQ(keyed, (std::set<QRgb>{qRgb(0, 90, 0), canvasColour}));
}

TEST(PictureDrawing, CropBeyondThePictureShowsTheBackground)
{
    Picture picture = pictureOf(coordinateImage(100, 50), 5, 100);
    picture.x1 = -20;
    picture.x2 = 80;
    picture.y2 = 50;
    const QImage box = drawnBox(draw(picture), 5, QSize(100, 50));
    EXPECT_EQ(box.pixel(0, 0), backgroundRgb);
    EXPECT_EQ(box.pixel(19, 49), backgroundRgb);
    EXPECT_EQ(box.pixel(20, 0), coordinate(0, 0));
    EXPECT_EQ(box.pixel(99, 49), coordinate(79, 49));

    // Also under a transparent colour, which only takes the picture's own pixels.
    picture.hasTransparentColor = true;
    picture.transparentcolor = 0x004D0000; // blue 77: the colour of the picture's (0, 0)
    const QImage keyed = drawnBox(draw(picture), 5, QSize(100, 50));
    EXPECT_EQ(keyed.pixel(0, 0), backgroundRgb);
    EXPECT_EQ(keyed.pixel(20, 0), canvasColour);
}

TEST(PictureDrawing, BackwardsCropAreaIsMirrored)
{
    Picture picture = croppedPicture(110, 70, 10, 20);
    EXPECT_EQ(drawnBox(draw(picture), 5, QSize(100, 50)), croppedArea().mirrored(true, true));

    // Flipping a crop area given backwards turns it the right way round again.
    picture.flags = PictureFlip;
    EXPECT_EQ(drawnBox(draw(picture), 5, QSize(100, 50)), croppedArea().mirrored(false, true));
}

TEST(PictureDrawing, PictureWithAlphaLiesOverTheBackground)
{
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    image.setPixel(60, 10, qRgba(255, 0, 0, 255));
    const QImage box = drawnBox(draw(pictureOf(image, 5, 100)), 5, QSize(100, 50));
    EXPECT_EQ(box.pixel(0, 0), backgroundRgb);
    EXPECT_EQ(box.pixel(60, 10), qRgb(255, 0, 0));
}

struct EmptyBoxCase
{
    const char *name;
    int h, h2, x1, y1, x2, y2;
};

class PicturesWithoutArea : public ::testing::TestWithParam<EmptyBoxCase>
{};

// Nothing of such a picture reaches the image, nor the page.
TEST_P(PicturesWithoutArea, DrawNothing)
{
    const EmptyBoxCase &c = GetParam();
    Picture picture = pictureOf(coordinateImage(100, 50), 5, 100);
    picture.h = static_cast<std::int16_t>(c.h);
    picture.h2 = static_cast<std::int16_t>(c.h2);
    picture.x1 = static_cast<std::int16_t>(c.x1);
    picture.y1 = static_cast<std::int16_t>(c.y1);
    picture.x2 = static_cast<std::int16_t>(c.x2);
    picture.y2 = static_cast<std::int16_t>(c.y2);
    EXPECT_EQ(coloursIn(draw(picture)), std::set<QRgb>{canvasColour});
    EXPECT_EQ(coloursIn(draw(picture, 1, 700, true)), std::set<QRgb>{canvasColour});
}

INSTANTIATE_TEST_SUITE_P(Cases, PicturesWithoutArea,
                         ::testing::Values(EmptyBoxCase{"CropWithoutWidth", 10, 610, 20, 0, 20, 40},
                                           EmptyBoxCase{"CropWithoutHeight", 10, 610, 0, 20, 60, 20},
                                           EmptyBoxCase{"NoRoomBetweenMargins", 400, 320, 0, 0, 0, 0},
                                           EmptyBoxCase{"MarginsCrossed", 500, 400, 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<EmptyBoxCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(PictureDrawing, OnPaperADashDotDotOutlineOfTheBox)
{
    const QImage page = draw(pictureOf(coordinateImage(100, 50), 5, 100), 1, 700, true);
    EXPECT_EQ(coloursIn(page), (std::set<QRgb>{canvasColour, qRgb(0, 0, 0)}));
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) != canvasColour)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // From (H, V) to (H + drawn width, V + drawn height), give or take the pen's pixel.
    EXPECT_NEAR(ink.left(), 10, 1);
    EXPECT_NEAR(ink.top(), 5, 1);
    EXPECT_NEAR(ink.right(), 110, 1);
    EXPECT_NEAR(ink.bottom(), 55, 1);
    int inked = 0;
    for (int x = 10; x < 110; ++x)
        inked += page.pixel(x, ink.top()) == qRgb(0, 0, 0) ? 1 : 0;
    EXPECT_GT(inked, 40); // dashes and dots with gaps between
    EXPECT_LT(inked, 70);
}

// The picture prepared through the cache for its drawn box, as the composer asks for it.
QImage cached(PictureCache &cache, const Picture &picture, Colour colour = background)
{
    const DrawnSize size = pictureDrawnSize(picture, 1);
    return cache.prepared(picture, PictureBox{QSize(size.width, size.height), colour});
}

TEST(PictureCache, KeepsWhatTheLastCompositionUsed)
{
    Picture picture = pictureOf(checkerboard(), 0, 140);
    PictureCache cache;
    const QImage first = cached(cache, picture);
    EXPECT_EQ(cached(cache, picture).constBits(), first.constBits());
    EXPECT_EQ(cache.size(), 1);

    // Anything the pixels depend on makes another entry.
    Picture flipped = picture;
    flipped.flags = PictureFlip;
    EXPECT_NE(cached(cache, flipped), first);
    EXPECT_NE(cached(cache, picture, 0x00FFFFFF).constBits(), first.constBits());
    EXPECT_EQ(cache.size(), 3);

    cache.dropUnused(); // all three were used
    EXPECT_EQ(cache.size(), 3);
    cached(cache, picture);
    cache.dropUnused();
    EXPECT_EQ(cache.size(), 1);
    EXPECT_EQ(cached(cache, picture).constBits(), first.constBits());
}

TEST(PictureCache, AChangedImageIsPreparedAgain)
{
    Picture picture = pictureOf(solidImage(140, 70, qRgb(0, 90, 0)), 0, 140);
    PictureCache cache;
    EXPECT_EQ(cached(cache, picture).pixel(0, 0), qRgb(0, 90, 0));
    picture.image.fill(qRgb(9, 9, 9));
    EXPECT_EQ(cached(cache, picture).pixel(0, 0), qRgb(9, 9, 9));
}

} // namespace
