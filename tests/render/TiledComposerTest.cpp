#include "../output/CreditsRoll.h"
#include "RenderFixtures.h"

#include "render/BandCopy.h"
#include "render/ColourConversion.h"
#include "render/Composer.h"
#include "render/Geometry.h"
#include "render/OutputPage.h"
#include "render/TiledComposer.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

// Text of three alignments, shapes with hatches, a thick border and xor, a
// picture with a transparent colour: what a tile seam or a scale could spoil.
CreditsModel mixedModel(VideoFormat format, AspectRatio ratio)
{
    CreditsModel model;
    model.settings.format = format;
    model.settings.ratio = ratio;
    model.settings.background = Background::Blue;
    TextMode title;
    title.size = 30;
    title.bold = true;
    title.color = 0x00FFFFFF;
    title.alignment = Alignment::Center;
    TextMode body = title;
    body.size = 14;
    body.bold = false;
    body.alignment = Alignment::Justify;
    body.h = 80;
    body.h2 = 80;
    TextMode right = body;
    right.alignment = Alignment::Right;
    right.italic = true;
    right.color = 0x0080FFFF;
    const int titleMode = addTextMode(model, title);
    const int bodyMode = addTextMode(model, body);
    const int rightMode = addTextMode(model, right);
    addTextField(model, titleMode, 40, QStringLiteral("The Long Night|of Quillaby"));
    addTextField(
        model, bodyMode, 150,
        QStringLiteral("Filmed on location in the hills above the river, with the kind help of "
                       "the people of the valley, who lent their barns, their boats and their evenings."));
    addTextField(model, rightMode, 260, QStringLiteral("Producer|Morwenna Quillfeather"));

    Shape oval = boxShape(320, 100, 300, 140, 0x0000FF00, Layer::Back);
    oval.type = ShapeType::Oval;
    oval.fillstyle = 7; // diagonal cross
    oval.borderwidth = 3;
    oval.bordercolor = 0x000000FF;
    addShape(model, oval);
    Shape frame = boxShape(300, 420, 220, 180, 0x00FFFFFF, Layer::Front);
    frame.borderrounding = 40;
    frame.borderwidth = 6;
    frame.fillstyle = 2; // horizontal lines
    frame.drawmode = DrawMode::XorPen;
    addShape(model, frame);
    Shape line = boxShape(500, 20, 680, 90, 0x00FFFFFF, Layer::Middle);
    line.type = ShapeType::Line;
    line.borderwidth = 2;
    addShape(model, line);

    QImage checks(16, 8, QImage::Format_RGB32);
    for (int y = 0; y < checks.height(); ++y)
        for (int x = 0; x < checks.width(); ++x)
            checks.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 255) : qRgb(250, 200, 20));
    Picture picture;
    picture.v = 620;
    picture.h = 200;
    picture.h2 = 200;
    picture.image = checks;
    picture.hasTransparentColor = true;
    picture.transparentcolor = 0x00FF00FF;
    addPicture(model, picture);
    addPanControl(model, 900);
    return model;
}

// The page rows from top down, page wide and one frame tall.
QImage pageRows(TiledComposer &composer, int top)
{
    QImage rows(composer.page().width(), composer.page().height(), QImage::Format_RGB32);
    composer.copyRows(top, rows);
    return rows;
}

double psnr(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                sum += d * d;
        }
    }
    const double mse = sum / (3.0 * a.width() * a.height());
    return mse == 0 ? 100 : 10 * std::log10(255.0 * 255.0 / mse);
}

// The weights with which the source pixels from `start` on, `span` pixels
// long, make each of `to` pixels: the share of each source pixel inside the
// target pixel's span.
std::vector<std::vector<std::pair<int, double>>> areaWeights(double start, double span, int to)
{
    std::vector<std::vector<std::pair<int, double>>> weights(static_cast<std::size_t>(to));
    const double step = span / to;
    for (int t = 0; t < to; ++t) {
        const double begin = start + t * step;
        const double end = begin + step;
        for (int f = static_cast<int>(std::floor(begin)); f < end; ++f) {
            const double overlap = std::min<double>(end, f + 1) - std::max<double>(begin, f);
            if (overlap > 0)
                weights[static_cast<std::size_t>(t)].push_back({f, overlap / step});
        }
    }
    return weights;
}

// The image's rows from `top` on, `rows` rows (fractions included), taken
// down to the size by averaging the areas each pixel covers, as the coverage
// of an antialiased drawing at that size would be.
QImage areaDownscaled(const QImage &image, double top, double rows, QSize size)
{
    const auto across = areaWeights(0, image.width(), size.width());
    const auto down = areaWeights(top, rows, size.height());
    QImage result(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            double channels[3] = {0, 0, 0};
            for (const auto &[sy, wy] : down[static_cast<std::size_t>(y)]) {
                for (const auto &[sx, wx] : across[static_cast<std::size_t>(x)]) {
                    const QRgb pixel = image.pixel(sx, sy);
                    channels[0] += wx * wy * qRed(pixel);
                    channels[1] += wx * wy * qGreen(pixel);
                    channels[2] += wx * wy * qBlue(pixel);
                }
            }
            result.setPixel(x, y, qRgb(qRound(channels[0]), qRound(channels[1]), qRound(channels[2])));
        }
    }
    return result;
}

// The page's picture of the model rows the DVD frame of a position shows,
// taken down to the DVD frame's size. Each output starts its frames on its
// own whole rows (the DVD frame at floor(position × s + 0.5), the page's at
// floor(position × ky + 0.5)), so the page's frame may show up to half a row
// more or less at its top; here the page's rows are those of the DVD frame's
// exact model rows.
QImage pageAtDvdFrame(TiledComposer &composer, int position, QSize dvdSize)
{
    const OutputPage &page = composer.page();
    const double stretch = page.stretch();
    const double top = std::floor(position * stretch + 0.5) / stretch * page.ky();
    const int first = static_cast<int>(std::floor(top));
    QImage rows(page.width(), page.height() + 1, QImage::Format_RGB32);
    composer.copyRows(first, rows);
    return areaDownscaled(rows, top - first, page.height(), dvdSize);
}

// The frame of the DVD at a view position, as Make AVI assembles it.
QImage dvdFrame(CreditsModel &model, int position)
{
    Composer composer(model);
    composer.compose(ComposeOptions::view());
    const double stretch = outputStretch(model.settings);
    composer.compose(ComposeOptions::frames(stretch));
    QImage frame(modelWidth, frameHeight(model.settings), QImage::Format_RGB32);
    frame.fill(colourToRgb(backgroundColour(model.settings)));
    copyBand(composer.modelImage(), static_cast<int>(std::floor(position * stretch + 0.5)), frame);
    return frame;
}

} // namespace

struct TileCase
{
    VideoFormat format;
    AspectRatio ratio;
    QSize frame;
    bool transparent;
};

class TiledComposition : public ::testing::TestWithParam<TileCase>
{};

// Tiles of an odd height join exactly: every frame, wherever it starts, is
// the same as out of one tile holding the whole composition.
TEST_P(TiledComposition, TilesJoinWithoutSeams)
{
    const TileCase c = GetParam();
    CreditsModel model = mixedModel(c.format, c.ratio);
    const OutputPage page(model.settings, c.frame);
    const ModelBackground background = c.transparent ? ModelBackground::Transparent : ModelBackground::Colour;
    TiledComposer tiled(model, page, background, 37);
    TiledComposer whole(model, page, background, 100000);
    ASSERT_EQ(tiled.height(), whole.height());
    const QImage::Format format = c.transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    for (int top : {-50, 0, 1, 36, 37, 200, tiled.height() / 2, tiled.height() - 10}) {
        QImage a(page.width(), page.height(), format);
        QImage b = a;
        tiled.copyRows(top, a);
        whole.copyRows(top, b);
        EXPECT_EQ(a, b) << "frame at row " << top;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TiledComposition,
    ::testing::Values(TileCase{VideoFormat::Pal, AspectRatio::FourThree, QSize(384, 216), false},
                      TileCase{VideoFormat::Pal, AspectRatio::SixteenNine, QSize(400, 225), true},
                      TileCase{VideoFormat::Ntsc, AspectRatio::FourThree, QSize(320, 180), false}));

TEST(OutputPage, MapsTheViewOntoTheFrame)
{
    struct Case
    {
        VideoFormat format;
        AspectRatio ratio;
        QSize frame;
        int left, width;
        double kx, ky;
    };
    const Case cases[] = {
        {VideoFormat::Pal, AspectRatio::SixteenNine, {1920, 1080}, 0, 1920, 1920 / 720.0, 1080 / 480.0},
        {VideoFormat::Pal, AspectRatio::FourThree, {1920, 1080}, 240, 1440, 2, 1080 / 576.0},
        {VideoFormat::Ntsc, AspectRatio::FourThree, {1280, 720}, 160, 960, 960 / 720.0, 1.25},
        {VideoFormat::NtscFilm, AspectRatio::SixteenNine, {3840, 2160}, 0, 3840, 3840 / 720.0, 4.5},
    };
    for (const Case &c : cases) {
        ProjectSettings settings;
        settings.format = c.format;
        settings.ratio = c.ratio;
        const OutputPage page(settings, c.frame);
        EXPECT_EQ(page.left(), c.left);
        EXPECT_EQ(page.width(), c.width);
        EXPECT_DOUBLE_EQ(page.kx(), c.kx);
        EXPECT_DOUBLE_EQ(page.ky(), c.ky);
    }
    ProjectSettings settings;
    settings.ratio = AspectRatio::SixteenNine;
    const OutputPage page(settings, {1920, 1080});
    EXPECT_EQ(page.frameTop(3), 7); // 6.75 rounds up
    EXPECT_EQ(page.frameTop(2), 5); // 4.5 ties go up
    EXPECT_EQ(page.frameTop(-3), -7);
}

struct SameCase
{
    VideoFormat format;
    AspectRatio ratio;
};

class SamePicture : public ::testing::TestWithParam<SameCase>
{};

// A 1080p frame taken down to the DVD frame's size is the DVD frame: the same
// layout, the same picture at a higher resolution. What differs is the edges
// of the glyphs, which the DVD frame draws hinted at its own size.
TEST_P(SamePicture, DownscaledHdFrameMatchesTheDvdFrame)
{
    const SameCase c = GetParam();
    CreditsModel model = creditsRoll({firstExample}, c.format, c.ratio);
    const OutputPage page(model.settings, {1920, 1080});
    TiledComposer composer(model, page, ModelBackground::Colour);
    // Text-dense frames, starting on whole rows of both outputs and between.
    for (int position : {0, 150, 300, 450}) {
        const QImage dvd = dvdFrame(model, position);
        EXPECT_GE(psnr(pageAtDvdFrame(composer, position, dvd.size()), dvd), 30.0) << "position " << position;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, SamePicture,
                         ::testing::Values(SameCase{VideoFormat::Pal, AspectRatio::FourThree},
                                           SameCase{VideoFormat::Pal, AspectRatio::SixteenNine},
                                           SameCase{VideoFormat::Ntsc, AspectRatio::SixteenNine},
                                           SameCase{VideoFormat::Ntsc, AspectRatio::FourThree}));

// The energy of an image's finest detail: how much it differs from its own
// three-pixel box blur, summed over its grey levels.
double fineDetail(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 1; y + 1 < grey.height(); ++y) {
        const uchar *above = grey.constScanLine(y - 1);
        const uchar *row = grey.constScanLine(y);
        const uchar *below = grey.constScanLine(y + 1);
        for (int x = 1; x + 1 < grey.width(); ++x) {
            double blur = 0;
            for (int dx = -1; dx <= 1; ++dx)
                blur += above[x + dx] + row[x + dx] + below[x + dx];
            const double d = row[x] - blur / 9;
            sum += d * d;
        }
    }
    return sum;
}

// Text composed at 1080p is sharp: far more fine detail than the DVD frame
// scaled up to the same size, and its vertical stems rise from background to
// full ink within two pixels.
TEST(Sharpness, TextAt1080pIsComposedNotScaledUp)
{
    CreditsModel model = mixedModel(VideoFormat::Pal, AspectRatio::FourThree);
    const QImage dvd = dvdFrame(model, 0);
    const OutputPage page(model.settings, {1920, 1080});
    TiledComposer composer(model, page, ModelBackground::Colour);
    const QImage hd = pageRows(composer, 0);
    const QImage upscaled = dvd.scaled(hd.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(fineDetail(hd), 2.5 * fineDetail(upscaled));

    // A tall "I" alone: on its middle row the ink starts with at most two
    // partly covered pixels.
    CreditsModel stem;
    stem.settings.background = Background::Black;
    TextMode big;
    big.size = 40;
    big.font = QStringLiteral("DejaVu Sans");
    big.color = 0x00FFFFFF;
    addTextField(stem, addTextMode(stem, big), 10, QStringLiteral("I"));
    const OutputPage stemPage(stem.settings, {1920, 1080});
    TiledComposer stemComposer(stem, stemPage, ModelBackground::Colour);
    const QImage frame = pageRows(stemComposer, stemPage.frameTop(0));
    const int middle = static_cast<int>(stemPage.ky() * (10 + 30));
    int partial = 0;
    int full = 0;
    for (int x = 0; x < frame.width(); ++x) {
        const int level = qRed(frame.pixel(x, middle));
        partial += level > 25 && level < 230;
        full += level >= 230;
    }
    EXPECT_GE(full, 6);
    EXPECT_LE(partial, 4); // two edges
}
