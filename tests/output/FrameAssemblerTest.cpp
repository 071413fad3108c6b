/*
 * Tests FrameAssembler, which cuts 720-pixel-wide frames of the video format's height out of a
 * tall model image at a given top row. Rows above or below the image take the background colour.
 * When the project is keyed (picture mode with a picture that decoded), pixels of the background
 * colour show the stretched picture instead. The helpers build a model image whose rows differ in
 * colour and carry regular background-coloured pixels, a picture unlike it, settings for each
 * case, and row-by-row comparisons.
 */
#include "output/FrameAssembler.h"
#include "render/BandCopy.h"
#include "render/ColourConversion.h"

#include <gtest/gtest.h>

using namespace quillaby;

namespace {

constexpr Colour blue = 0x00FF0000;
// Colour values go through colourToRgb before they are compared with image pixels.
const QRgb blueRgb = colourToRgb(blue);

// Row r of the image has its own colour; every third pixel of every fifth
// row is the background colour, where a keyed frame lets the picture through.
QImage numberedRows(int height)
{
    // The width equals the frame width, so every frame row is a whole model row.
    QImage image(720, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Red holds the low byte of y and green the high byte, so rows differ up to 65536. Row
        // 300, for example, has red 44 and green 1.
        const QRgb rowColour = qRgb(y & 0xFF, (y >> 8) & 0xFF, 77);
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < 720; ++x)
            row[x] = (y % 5 == 0 && x % 3 == 0) ? blueRgb : rowColour;
    }
    return image;
}

// A picture that differs from every colour of numberedRows.
QImage gradientPicture()
{
    QImage picture(90, 60, QImage::Format_RGB32);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 90; ++x)
            picture.setPixel(x, y, qRgb(200, 2 * x, 3 * y));
    }
    return picture;
}

ProjectSettings settingsFor(VideoFormat format, AviBackground aviBackgroundMode = AviBackground::SameAsColour,
                            const QImage &picture = QImage())
{
    ProjectSettings settings;
    settings.format = format;
    settings.background = Background::Blue;
    settings.aviBackgroundMode = aviBackgroundMode;
    settings.aviBackgroundImage = picture;
    return settings;
}

QImage rows(const QImage &image, int top, int count)
{
    return image.copy(0, top, image.width(), count);
}

// Only the colour bytes are compared, and alpha is ignored. A count of zero gives true.
bool rowsAre(const QImage &image, int top, int count, QRgb colour)
{
    for (int y = top; y < top + count; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0xFFFFFF) != (colour & 0xFFFFFF))
                return false;
        }
    }
    return true;
}

TEST(FrameAssemblerTest, FramesAre720PixelsWideAndAsTallAsTheFormat)
{
    const QImage model = numberedRows(1200);
    for (const auto &[format, height] :
         {std::pair{VideoFormat::Pal, 576}, {VideoFormat::Ntsc, 480}, {VideoFormat::NtscFilm, 480}}) {
        FrameAssembler assembler(settingsFor(format));
        // The returned reference is to the assembler's own image, which the next call overwrites.
        // Each frame is checked before the assembler is used again.
        const QImage &frame = assembler.assembleFrame(model, 0);
        EXPECT_EQ(frame.size(), QSize(720, height));
        EXPECT_EQ(frame.format(), QImage::Format_RGB32);
    }
}

TEST(FrameAssemblerTest, APlainFrameIsTheBandUnchanged)
{
    const QImage model = numberedRows(1200);
    FrameAssembler assembler(settingsFor(VideoFormat::Pal));
    EXPECT_FALSE(assembler.keyed());
    // 624 is the last top row at which a PAL frame still lies wholly inside the 1200 rows.
    for (int top : {0, 1, 300, 1200 - 576}) {
        SCOPED_TRACE(top);
        EXPECT_EQ(assembler.assembleFrame(model, top), rows(model, top, 576));
    }
}

// Rows above the top of the model image (negative positions) and below its
// bottom show the background colour, also right after a frame that filled
// those rows from the model.
TEST(FrameAssemblerTest, RowsOutsideTheModelImageShowTheBackgroundColour)
{
    const QImage model = numberedRows(700);
    FrameAssembler assembler(settingsFor(VideoFormat::Ntsc));

    // This frame first fills every row from the model. The checks after it prove that background
    // rows are redrawn and not left over from before.
    assembler.assembleFrame(model, 100);
    const QImage &above = assembler.assembleFrame(model, -50);
    EXPECT_TRUE(rowsAre(above, 0, 50, blueRgb));
    // At top -50, frame rows 50 to 479 are model rows 0 to 429.
    EXPECT_EQ(rows(above, 50, 430), rows(model, 0, 430));

    assembler.assembleFrame(model, 100);
    const QImage &below = assembler.assembleFrame(model, 600);
    // At top 600, only model rows 600 to 699 remain, and the last 380 frame rows are background.
    EXPECT_EQ(rows(below, 0, 100), rows(model, 600, 100));
    EXPECT_TRUE(rowsAre(below, 100, 380, blueRgb));

    EXPECT_TRUE(rowsAre(assembler.assembleFrame(model, -1000), 0, 480, blueRgb));
}

TEST(FrameAssemblerTest, AKeyedFrameShowsThePictureWhereTheModelShowsItsBackground)
{
    const QImage model = numberedRows(1200);
    const QImage picture = gradientPicture();
    FrameAssembler assembler(settingsFor(VideoFormat::Pal, AviBackground::Picture, picture));
    ASSERT_TRUE(assembler.keyed());
    const QImage backdrop = stretchedBackground(picture, 720, 576);

    // Key rows between 203 and 778 are 205, 210, ... 775, which makes 115 rows of 240 key pixels
    // each, one in every three of 720.
    const int top = 203;
    const QImage &frame = assembler.assembleFrame(model, top);
    int keyPixels = 0;
    for (int y = 0; y < 576; ++y) {
        for (int x = 0; x < 720; ++x) {
            const QRgb source = model.pixel(x, top + y);
            const bool key = (source & 0xFFFFFF) == (blueRgb & 0xFFFFFF);
            keyPixels += key ? 1 : 0;
            // ASSERT stops at the first wrong pixel rather than reporting thousands of them.
            ASSERT_EQ(frame.pixel(x, y), key ? backdrop.pixel(x, y) : source) << x << ", " << y;
        }
    }
    EXPECT_EQ(keyPixels, 115 * 240); // rows 205, 210, ... 775 of the model image
}

TEST(FrameAssemblerTest, AKeyedFrameShowsThePictureAboveTheModelImage)
{
    const QImage model = numberedRows(1200);
    const QImage picture = gradientPicture();
    FrameAssembler assembler(settingsFor(VideoFormat::Pal, AviBackground::Picture, picture));
    const QImage backdrop = stretchedBackground(picture, 720, 576);

    const QImage &frame = assembler.assembleFrame(model, -50);
    EXPECT_EQ(rows(frame, 0, 50), rows(backdrop, 0, 50));
    // Frame row 51 is model row 1, which has no key pixels.
    EXPECT_EQ(frame.pixel(1, 51), model.pixel(1, 1));
}

// A project may name a background picture that could not be decoded: its
// frames are plain copies over the background colour.
TEST(FrameAssemblerTest, APictureModeWithoutAPictureGivesPlainFrames)
{
    const QImage model = numberedRows(1200);
    // A null picture leaves the assembler unkeyed even in picture mode.
    FrameAssembler assembler(settingsFor(VideoFormat::Pal, AviBackground::Picture, QImage()));
    EXPECT_FALSE(assembler.keyed());
    EXPECT_EQ(assembler.assembleFrame(model, 10), rows(model, 10, 576));
    // At top -576, the whole PAL frame lies above the image.
    EXPECT_TRUE(rowsAre(assembler.assembleFrame(model, -576), 0, 576, blueRgb));
}

TEST(FrameAssemblerTest, AKeptPictureIsNotUsedWhileTheModeIsTheBackgroundColour)
{
    const QImage model = numberedRows(1200);
    // The picture is kept in the settings, but the mode alone decides whether frames are keyed.
    FrameAssembler assembler(settingsFor(VideoFormat::Pal, AviBackground::SameAsColour, gradientPicture()));
    EXPECT_FALSE(assembler.keyed());
    EXPECT_EQ(assembler.assembleFrame(model, 10), rows(model, 10, 576));
}

} // namespace
