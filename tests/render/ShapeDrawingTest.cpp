#include "render/ShapeDrawing.h"
#include "model/EnumTable.h"
#include "render/ColourConversion.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

using namespace quillaby;

namespace {

// Colours as the model stores them, 0x00BBGGRR.
constexpr Colour red = 0x000000FF;
constexpr Colour green = 0x0000FF00;
constexpr Colour blue = 0x00FF0000;
constexpr Colour white = 0x00FFFFFF;
constexpr Colour black = 0x00000000;

Shape shapeOf(ShapeType type, int v, int h, int width, int height)
{
    Shape shape;
    shape.type = type;
    shape.v = static_cast<std::int16_t>(v);
    shape.h = static_cast<std::int16_t>(h);
    shape.width = static_cast<std::int16_t>(width);
    shape.height = static_cast<std::int16_t>(height);
    shape.borderrounding = 0;
    shape.bordercolor = red;
    shape.fillcolor = green;
    return shape;
}

void drawOn(QImage &canvas, const Shape &shape, double stretch = 1)
{
    QPainter painter(&canvas);
    drawShape(shape, DrawingContext{painter, false, stretch, 0, nullptr});
}

QImage canvasOf(Colour colour, int width = 160, int height = 260)
{
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(colourToRgb(colour));
    return canvas;
}

QImage drawn(const Shape &shape, Colour background = black, double stretch = 1)
{
    QImage canvas = canvasOf(background);
    drawOn(canvas, shape, stretch);
    return canvas;
}

Colour at(const QImage &image, int x, int y)
{
    return rgbToColour(image.pixel(x, y));
}

// The smallest rectangle holding every pixel that is not the background.
QRect inkBox(const QImage &image, Colour background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (at(image, x, y) != background)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

struct ModeCase
{
    const char *name;
    int drawmode;
    std::function<quint32(quint32 d, quint32 p)> result;
};

class RasterModes : public ::testing::TestWithParam<ModeCase>
{};

// Outline and fill are each combined with the pixels beneath, bit by bit.
TEST_P(RasterModes, CombineTheColourWithThePixelBeneath)
{
    const ModeCase &mode = GetParam();
    constexpr quint32 beneath = 0x00C3A50F, border = 0x0033CC55, fill = 0x00F0F00F;
    Shape shape = shapeOf(ShapeType::Rectangle, 10, 10, 40, 30);
    shape.drawmode = static_cast<DrawMode>(mode.drawmode);
    shape.bordercolor = static_cast<Colour>(border);
    shape.fillcolor = static_cast<Colour>(fill);
    const QImage image = drawn(shape, static_cast<Colour>(beneath));
    const auto expected = [&](quint32 colour) {
        return static_cast<Colour>(mode.result(beneath, colour) & 0xFFFFFF);
    };
    EXPECT_EQ(at(image, 10, 10), expected(border));
    EXPECT_EQ(at(image, 49, 39), expected(border));
    EXPECT_EQ(at(image, 30, 25), expected(fill));
    EXPECT_EQ(at(image, 9, 10), static_cast<Colour>(beneath));
    EXPECT_EQ(at(image, 50, 10), static_cast<Colour>(beneath));
}

INSTANTIATE_TEST_SUITE_P(
    SixteenModes, RasterModes,
    ::testing::Values(ModeCase{"Blackness", 1, [](quint32, quint32) { return 0u; }},
                      ModeCase{"NotMergePen", 2, [](quint32 d, quint32 p) { return ~(d | p); }},
                      ModeCase{"MaskNotPen", 3, [](quint32 d, quint32 p) { return d & ~p; }},
                      ModeCase{"NotCopyPen", 4, [](quint32, quint32 p) { return ~p; }},
                      ModeCase{"MaskPenNot", 5, [](quint32 d, quint32 p) { return p & ~d; }},
                      ModeCase{"Invert", 6, [](quint32 d, quint32) { return ~d; }},
                      ModeCase{"XorPen", 7, [](quint32 d, quint32 p) { return d ^ p; }},
                      ModeCase{"NotMaskPen", 8, [](quint32 d, quint32 p) { return ~(d & p); }},
                      ModeCase{"MaskPen", 9, [](quint32 d, quint32 p) { return d & p; }},
                      ModeCase{"NotXorPen", 10, [](quint32 d, quint32 p) { return ~(d ^ p); }},
                      ModeCase{"Nop", 11, [](quint32 d, quint32) { return d; }},
                      ModeCase{"MergeNotPen", 12, [](quint32 d, quint32 p) { return d | ~p; }},
                      ModeCase{"CopyPen", 13, [](quint32, quint32 p) { return p; }},
                      ModeCase{"MergePenNot", 14, [](quint32 d, quint32 p) { return p | ~d; }},
                      ModeCase{"MergePen", 15, [](quint32 d, quint32 p) { return d | p; }},
                      ModeCase{"Whiteness", 16, [](quint32, quint32) { return 0xFFFFFFu; }},
                      // Numbers outside the list draw as "13 - Copy Pen".
                      ModeCase{"BelowTheList", 0, [](quint32, quint32 p) { return p; }},
                      ModeCase{"AboveTheList", 17, [](quint32, quint32 p) { return p; }}),
    [](const ::testing::TestParamInfo<ModeCase> &info) { return std::string(info.param.name); });

// An oval with a wide border and a hatch, and a dash-dot rhomb over it:
// every part of a figure meets each pixel once.
TEST(ShapeDrawing, InvertDrawnTwiceRestoresTheBackground)
{
    QImage canvas = canvasOf(black);
    Shape oval = shapeOf(ShapeType::Oval, 20, 20, 100, 200);
    oval.drawmode = DrawMode::Invert;
    oval.borderwidth = 7;
    oval.fillstyle = 7;
    Shape rhomb = shapeOf(ShapeType::Rhomb, 60, 30, 80, 50);
    rhomb.drawmode = DrawMode::Invert;
    rhomb.borderstyle = 3;

    drawOn(canvas, oval);
    EXPECT_EQ(at(canvas, 70, 20), white); // top of the outline
    EXPECT_EQ(at(canvas, 20, 120), white);
    drawOn(canvas, rhomb);
    drawOn(canvas, rhomb);
    drawOn(canvas, oval);
    EXPECT_EQ(canvas, canvasOf(black));
}

TEST(ShapeDrawing, XorWithAWhiteBorderOverBlueGivesYellow)
{
    Shape shape = shapeOf(ShapeType::Rectangle, 10, 10, 40, 30);
    shape.drawmode = DrawMode::XorPen;
    shape.bordercolor = white;
    shape.fillstyle = 1;
    const QImage image = drawn(shape, blue);
    EXPECT_EQ(at(image, 10, 20), 0x0000FFFF);
    EXPECT_EQ(at(image, 30, 20), blue);
}

TEST(ShapeDrawing, OvalFillsExactlyItsBox)
{
    for (int borderstyle : {0, 5}) {
        Shape oval = shapeOf(ShapeType::Oval, 30, 20, 100, 200);
        oval.borderstyle = static_cast<std::int16_t>(borderstyle);
        const QImage image = drawn(oval);
        EXPECT_EQ(inkBox(image, black), QRect(20, 30, 100, 200)) << borderstyle;
        EXPECT_EQ(at(image, 70, 130), green);
        EXPECT_EQ(at(image, 21, 31), black); // outside the ellipse, inside the box
    }
}

TEST(ShapeDrawing, StretchScalesRowsOnly)
{
    for (ShapeType type : {ShapeType::Rectangle, ShapeType::Oval}) {
        const QImage image = drawn(shapeOf(type, 100, 10, 60, 50), black, 1.2);
        EXPECT_EQ(inkBox(image, black), QRect(10, 120, 60, 60)) << numberOf(type); // rows 120 to 179
    }
    // Rows round with halves to even: 5 × 1.5 = 7.5 gives 8, 15 × 1.5 = 22.5 gives 22.
    EXPECT_EQ(inkBox(drawn(shapeOf(ShapeType::Rectangle, 5, 10, 60, 10), black, 1.5), black),
              QRect(10, 8, 60, 14));
}

TEST(ShapeDrawing, RectangleCornersFollowTheRounding)
{
    Shape shape = shapeOf(ShapeType::Rectangle, 10, 10, 60, 40);
    EXPECT_EQ(at(drawn(shape), 10, 10), red);
    shape.borderrounding = 20;
    const QImage rounded = drawn(shape);
    EXPECT_EQ(at(rounded, 10, 10), black);
    EXPECT_EQ(at(rounded, 69, 49), black);
    EXPECT_EQ(at(rounded, 40, 10), red);
    EXPECT_EQ(inkBox(rounded, black), QRect(10, 10, 60, 40));

    // The other types ignore it.
    for (ShapeType type : {ShapeType::Oval, ShapeType::Rhomb, ShapeType::Line}) {
        Shape other = shapeOf(type, 10, 10, 60, 40);
        const QImage plain = drawn(other);
        other.borderrounding = 30;
        EXPECT_EQ(drawn(other), plain) << numberOf(type);
    }
}

TEST(ShapeDrawing, RhombRunsThroughTheMidpointsOfTheSides)
{
    Shape rhomb = shapeOf(ShapeType::Rhomb, 10, 20, 60, 40);
    rhomb.fillstyle = 1;
    const QImage image = drawn(rhomb);
    // (H, m), (q, bottom), (H + width, m), (q, top) with m = 30 and q = 50.
    for (QPoint corner : {QPoint(20, 30), QPoint(50, 50), QPoint(80, 30), QPoint(50, 10)})
        EXPECT_EQ(at(image, corner.x(), corner.y()), red) << corner.x() << "," << corner.y();
    EXPECT_EQ(inkBox(image, black), QRect(20, 10, 61, 41));
    EXPECT_EQ(at(image, 35, 20), red); // halfway along the upper left side
    EXPECT_EQ(at(image, 50, 30), black);
}

TEST(ShapeDrawing, LineFallsFromTopLeftToBottomRight)
{
    const QImage falling = drawn(shapeOf(ShapeType::Line, 10, 20, 40, 40));
    for (int step = 0; step < 40; ++step)
        EXPECT_EQ(at(falling, 20 + step, 10 + step), red) << step;
    // Like a rectangle's edges, the end point bounds the line from outside.
    EXPECT_EQ(inkBox(falling, black), QRect(20, 10, 40, 40));

    EXPECT_EQ(inkBox(drawn(shapeOf(ShapeType::Line, 10, 20, 40, 0)), black), QRect(20, 10, 40, 1));
    EXPECT_EQ(inkBox(drawn(shapeOf(ShapeType::Line, 10, 20, 0, 30)), black), QRect(20, 10, 1, 30));
    // A line has no fill.
    Shape wide = shapeOf(ShapeType::Line, 10, 20, 40, 40);
    wide.fillcolor = white;
    EXPECT_EQ(at(drawn(wide), 50, 20), black);
}

// Painted pixels along the top edge of a 100-pixel-wide rectangle.
int paintedAlongTheTop(const Shape &shape)
{
    const QImage image = drawn(shape);
    int painted = 0;
    for (int x = 10; x < 110; ++x)
        painted += at(image, x, 10) == red ? 1 : 0;
    return painted;
}

TEST(ShapeDrawing, PatternedBordersOnlyAtWidthOne)
{
    for (int borderstyle : {1, 2, 3, 4}) {
        Shape shape = shapeOf(ShapeType::Rectangle, 10, 10, 100, 40);
        shape.borderstyle = static_cast<std::int16_t>(borderstyle);
        const int thin = paintedAlongTheTop(shape);
        EXPECT_GT(thin, 30) << borderstyle;
        EXPECT_LT(thin, 80) << borderstyle;
        shape.borderwidth = 3;
        EXPECT_EQ(paintedAlongTheTop(shape), 100) << borderstyle;
    }
}

TEST(ShapeDrawing, WideSolidBorderStraddlesTheEdgeAndInsideSolidStaysInTheBox)
{
    for (ShapeType type : {ShapeType::Rectangle, ShapeType::Oval}) {
        Shape shape = shapeOf(type, 20, 20, 80, 60);
        shape.borderwidth = 7;
        EXPECT_EQ(inkBox(drawn(shape), black), QRect(17, 17, 86, 66)) << numberOf(type);
        shape.borderstyle = 6;
        EXPECT_EQ(inkBox(drawn(shape), black), QRect(20, 20, 80, 60)) << numberOf(type);
    }
    Shape frame = shapeOf(ShapeType::Rectangle, 20, 20, 80, 60);
    frame.borderstyle = 6;
    frame.borderwidth = 7;
    const QImage image = drawn(frame);
    EXPECT_EQ(at(image, 20, 20), red); // square outer corner
    EXPECT_EQ(at(image, 26, 50), red);
    EXPECT_EQ(at(image, 27, 50), green);
    EXPECT_EQ(at(image, 99, 79), red);
}

TEST(ShapeDrawing, InsideSolidOnRhombsAndLinesIsSolid)
{
    for (ShapeType type : {ShapeType::Rhomb, ShapeType::Line}) {
        Shape shape = shapeOf(type, 20, 20, 80, 60);
        shape.borderwidth = 5;
        const QImage solid = drawn(shape);
        shape.borderstyle = 6;
        EXPECT_EQ(drawn(shape), solid) << numberOf(type);
    }
}

struct HatchCase
{
    const char *name;
    int fillstyle;
    int paintedPerTile; // of 64 pixels in each 8 × 8 tile
};

class Hatches : public ::testing::TestWithParam<HatchCase>
{};

// Hatch lines repeat every 8 pixels across and down, in the fill colour, and
// the gaps keep what lay beneath.
TEST_P(Hatches, RepeatEveryEightPixels)
{
    const HatchCase &hatch = GetParam();
    Shape shape = shapeOf(ShapeType::Rectangle, 0, 0, 160, 160);
    shape.borderstyle = 5;
    shape.fillstyle = static_cast<std::int16_t>(hatch.fillstyle);
    const QImage image = drawn(shape, blue);
    int painted = 0;
    for (int y = 0; y < 152; ++y) {
        for (int x = 0; x < 152; ++x) {
            const Colour pixel = at(image, x, y);
            ASSERT_TRUE(pixel == green || pixel == blue) << x << "," << y;
            ASSERT_EQ(pixel, at(image, x + 8, y)) << x << "," << y;
            ASSERT_EQ(pixel, at(image, x, y + 8)) << x << "," << y;
            if (x < 8 && y < 8 && pixel == green)
                ++painted;
        }
    }
    EXPECT_EQ(painted, hatch.paintedPerTile);
}

INSTANTIATE_TEST_SUITE_P(SixHatches, Hatches,
                         ::testing::Values(HatchCase{"Horizontal", 2, 8}, HatchCase{"Vertical", 3, 8},
                                           HatchCase{"UpwardDiagonal", 4, 8},
                                           HatchCase{"DownwardDiagonal", 5, 8}, HatchCase{"Cross", 6, 15},
                                           HatchCase{"DiagonalCross", 7, 16}),
                         [](const ::testing::TestParamInfo<HatchCase> &info) {
                             return std::string(info.param.name);
                         });

// The row one column to the right of a hatch pixel on row 40 (a diagonal
// hatch has exactly one in each 8 columns of a row).
int nextHatchRow(int fillstyle)
{
    Shape shape = shapeOf(ShapeType::Rectangle, 0, 0, 160, 160);
    shape.borderstyle = 5;
    shape.fillstyle = static_cast<std::int16_t>(fillstyle);
    const QImage image = drawn(shape);
    int x = 40;
    while (at(image, x, 40) != green)
        ++x;
    for (int y : {39, 41}) {
        if (at(image, x + 1, y) == green)
            return y;
    }
    return -1;
}

TEST(ShapeDrawing, DiagonalHatchesRiseAndFallAsNamed)
{
    EXPECT_EQ(nextHatchRow(4), 39); // upward: rising from left to right
    EXPECT_EQ(nextHatchRow(5), 41);
}

TEST(ShapeDrawing, NothingVisibleWithoutOutlineAndFill)
{
    Shape shape = shapeOf(ShapeType::Oval, 10, 10, 100, 100);
    shape.borderstyle = 5;
    shape.fillstyle = 1;
    EXPECT_EQ(drawn(shape, blue), canvasOf(blue));
}

TEST(ShapeDrawing, BorderWidthZeroDrawsTheThinnestLine)
{
    Shape thin = shapeOf(ShapeType::Oval, 10, 10, 100, 60);
    thin.borderwidth = 1;
    Shape zero = thin;
    zero.borderwidth = 0;
    EXPECT_EQ(drawn(zero), drawn(thin));
}

TEST(ShapeDrawing, RectanglesAndOvalsWithoutWidthOrHeightDrawNothing)
{
    for (ShapeType type : {ShapeType::Rectangle, ShapeType::Oval}) {
        for (QSize size : {QSize(0, 50), QSize(50, 0), QSize(0, 0)}) {
            Shape shape = shapeOf(type, 10, 10, size.width(), size.height());
            shape.borderwidth = 5;
            EXPECT_EQ(drawn(shape), canvasOf(black))
                << numberOf(type) << " " << size.width() << "x" << size.height();
        }
    }
    // A rhomb without height is the line through its side midpoints.
    EXPECT_EQ(inkBox(drawn(shapeOf(ShapeType::Rhomb, 10, 10, 50, 0)), black), QRect(10, 10, 51, 1));
}

TEST(ShapeDrawing, TypeNumbersWithoutAFigureDrawNothing)
{
    for (int number : {0, 5, 9, -3, 32767}) {
        Shape shape = shapeOf(static_cast<ShapeType>(number), 10, 10, 40, 30);
        shape.borderwidth = 3;
        EXPECT_EQ(drawn(shape), canvasOf(black)) << number;
    }
}

TEST(ShapeDrawing, UnknownFillStyleFillsSolid)
{
    Shape shape = shapeOf(ShapeType::Rectangle, 10, 10, 40, 30);
    shape.fillstyle = 9;
    EXPECT_EQ(at(drawn(shape), 30, 25), green);
}

TEST(ShapeDrawing, LeavesThePainterAsItFoundIt)
{
    QImage canvas = canvasOf(blue);
    QPainter painter(&canvas);
    Shape shape = shapeOf(ShapeType::Rectangle, 10, 10, 40, 30);
    shape.drawmode = DrawMode::XorPen;
    drawShape(shape, DrawingContext{painter, false, 1, 0, nullptr});
    painter.fillRect(QRect(100, 100, 5, 5), colourToQColor(red));
    painter.end();
    EXPECT_EQ(at(canvas, 101, 101), red);
}

TEST(ShapeDrawing, OnPaperOnlyABlackOutlineOfAPlainRectangle)
{
    QImage page = canvasOf(white);
    Shape shape = shapeOf(ShapeType::Rectangle, 20, 20, 80, 60);
    shape.drawmode = DrawMode::XorPen;
    shape.borderrounding = 40;
    shape.bordercolor = blue;
    QPainter painter(&page);
    drawShape(shape, DrawingContext{painter, true, 1, 0, nullptr});
    painter.end();
    EXPECT_EQ(at(page, 20, 20), black); // no rounded corner
    EXPECT_EQ(at(page, 60, 20), black);
    EXPECT_EQ(at(page, 60, 50), white); // no fill
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const Colour pixel = at(page, x, y);
            ASSERT_TRUE(pixel == black || pixel == white) << x << "," << y;
        }
    }
}

} // namespace
