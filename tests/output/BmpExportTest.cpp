#include "output/BmpExport.h"
#include "../render/RenderFixtures.h"
#include "FileBytes.h"
#include "OutputFolderTest.h"
#include "QtPrinters.h"
#include "render/BandCopy.h"
#include "render/ColourConversion.h"
#include "render/Geometry.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

// Stripes of many colours and heights down to row 900, a text and a pan
// control at row 1000 (so modelHeight is 1000): a band cut one row off
// shows at once.
CreditsModel stripedModel(VideoFormat format, AspectRatio ratio)
{
    CreditsModel model;
    model.settings.format = format;
    model.settings.ratio = ratio;
    model.settings.background = Background::Black;
    int v = 5;
    for (int i = 0; v < 900; ++i) {
        const int height = 3 + (i * 7) % 11;
        const Colour fill = (i * 0x2F3B17 + 0x101010) & 0xFFFFFF;
        addShape(model, boxShape(v, 10 + i % 50, 600, height, fill, Layer::Middle));
        v += height + 2;
    }
    TextMode mode;
    mode.color = 0x00FFFFFF;
    mode.alignment = Alignment::Center;
    addTextField(model, addTextMode(model, mode), 400, QStringLiteral("Keeper of the Light"));
    addPanControl(model, 1000);
    return model;
}

QImage storedImage(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

QImage band(const QImage &image, int top, int rows)
{
    return image.copy(0, top, image.width(), rows);
}

class BmpExportTest : public OutputFolderTest
{
protected:
    struct Composition
    {
        QImage image;
        CompositionResult result;
    };

    // An independent composition of the same model.
    static Composition composition(const CreditsModel &model, bool pageFlag, double stretch)
    {
        CreditsModel copy = model;
        Composer composer(copy);
        const CompositionResult result = composer.compose({.stretch = stretch, .pageGuides = pageFlag});
        return {composer.modelImage(), result};
    }

    static QImage composed(const CreditsModel &model, bool pageFlag, double stretch)
    {
        return composition(model, pageFlag, stretch).image;
    }

    // The command ends with the view's composition: guides on, no stretch.
    static void expectViewComposition(const CreditsModel &model, const Composer &composer,
                                      const BmpExportResult &result)
    {
        const Composition view = composition(model, true, 1);
        EXPECT_EQ(composer.modelImage(), view.image);
        EXPECT_EQ(result.viewComposition.modelHeight, view.result.modelHeight);
        EXPECT_EQ(result.viewComposition.scrollMaximum, view.result.scrollMaximum);
        EXPECT_EQ(result.viewComposition.outputsEnabled, view.result.outputsEnabled);
    }
};

struct FrameCase
{
    const char *name;
    VideoFormat format;
    AspectRatio ratio;
    int viewPosition;
    int firstRow; // of the composition with the output stretch
    int frameHeight;
    qint64 fileSize;
};

TEST_F(BmpExportTest, TheFrameIsTheBandOfTheStretchedCompositionAtTheViewPosition)
{
    const FrameCase cases[] = {
        {"PAL 4:3", VideoFormat::Pal, AspectRatio::FourThree, 100, 100, 576, 1'244'214},
        {"PAL 16:9", VideoFormat::Pal, AspectRatio::SixteenNine, 100, 120, 576, 1'244'214},
        {"NTSC 4:3", VideoFormat::Ntsc, AspectRatio::FourThree, 100, 83, 480, 1'036'854},
        {"NTSC 16:9", VideoFormat::Ntsc, AspectRatio::SixteenNine, 100, 100, 480, 1'036'854},
        {"NTSC film rate 4:3", VideoFormat::NtscFilm, AspectRatio::FourThree, 500, 417, 480, 1'036'854},
        {"PAL 4:3 past the stripes", VideoFormat::Pal, AspectRatio::FourThree, 700, 700, 576, 1'244'214},
    };
    for (const FrameCase &c : cases) {
        SCOPED_TRACE(c.name);
        CreditsModel model = stripedModel(c.format, c.ratio);
        Composer composer(model);
        const QString path = pathOf(QStringLiteral("frame.bmp"));

        const BmpExportResult result = makeFrameBmp(composer, model.settings, c.viewPosition, path);
        ASSERT_TRUE(result.stored()) << result.failure->toStdString();
        EXPECT_EQ(result.statusText,
                  QStringLiteral("   Current frame stored as '") + path + QStringLiteral("'."));
        EXPECT_EQ(readFileBytes(path).size(), c.fileSize);

        const QImage reference = composed(model, false, outputStretch(model.settings));
        const QImage stored = storedImage(path);
        ASSERT_EQ(stored.size(), QSize(720, c.frameHeight));
        EXPECT_TRUE(stored == band(reference, c.firstRow, c.frameHeight));
        EXPECT_FALSE(stored == band(reference, c.firstRow + 1, c.frameHeight));
        EXPECT_FALSE(stored == band(reference, c.firstRow - 1, c.frameHeight));
        expectViewComposition(model, composer, result);
    }
}

TEST_F(BmpExportTest, AFrameOverTheAviBackgroundPicture)
{
    CreditsModel model = stripedModel(VideoFormat::Pal, AspectRatio::FourThree);
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(4 * x, 5 * y, 99));
    }
    model.settings.aviBackgroundMode = AviBackground::Picture;
    model.settings.aviBackgroundImage = picture;
    Composer composer(model);
    const QString path = pathOf(QStringLiteral("keyed.bmp"));
    ASSERT_TRUE(makeFrameBmp(composer, model.settings, 300, path).stored());

    const QImage source = band(composed(model, false, 1), 300, 576);
    const QImage backdrop = stretchedBackground(picture, 720, 576);
    const QRgb key = colourToRgb(backgroundColour(model.settings)) & 0xFFFFFF;
    const QImage stored = storedImage(path);
    int pictureShows = 0;
    for (int y = 0; y < 576; ++y) {
        for (int x = 0; x < 720; ++x) {
            const bool background = (source.pixel(x, y) & 0xFFFFFF) == key;
            pictureShows += background ? 1 : 0;
            ASSERT_EQ(stored.pixel(x, y), background ? backdrop.pixel(x, y) : source.pixel(x, y))
                << x << ", " << y;
        }
    }
    EXPECT_GT(pictureShows, 0);
    EXPECT_LT(pictureShows, 720 * 576);
}

TEST_F(BmpExportTest, ThePanBmpIsTheWholeUnstretchedModelAndTwentyRowsMore)
{
    CreditsModel model = stripedModel(VideoFormat::Pal, AspectRatio::SixteenNine);
    Composer composer(model);
    const QString path = pathOf(QStringLiteral("pan.bmp"));

    const BmpExportResult result = makePanBmp(composer, path);
    ASSERT_TRUE(result.stored()) << result.failure->toStdString();
    EXPECT_EQ(result.statusText,
              QStringLiteral("   Complete Pan BMP stored as '") + path + QStringLiteral("'."));
    EXPECT_EQ(readFileBytes(path).size(), 2'203'254);
    const QImage stored = storedImage(path);
    ASSERT_EQ(stored.size(), QSize(720, 1020));
    EXPECT_TRUE(stored == band(composed(model, false, 1), 0, 1020));
    expectViewComposition(model, composer, result);
}

TEST_F(BmpExportTest, AFileThatCannotBeWrittenIsReportedAndTheViewIsRecomposed)
{
    CreditsModel model = stripedModel(VideoFormat::Pal, AspectRatio::FourThree);
    Composer composer(model);
    const QString path = pathOf(QStringLiteral("missing folder/out.bmp"));
    const BmpExportResult results[] = {makeFrameBmp(composer, model.settings, 0, path),
                                       makePanBmp(composer, path)};
    for (const BmpExportResult &result : results) {
        ASSERT_FALSE(result.stored());
        EXPECT_TRUE(result.failure->startsWith(QStringLiteral("The bitmap file '") + path +
                                               QStringLiteral("' cannot be stored.\n(")));
        EXPECT_TRUE(result.statusText.isEmpty());
        expectViewComposition(model, composer, result);
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(BmpExportTest, AModelWithoutContentStoresNothing)
{
    CreditsModel model;
    Composer composer(model);
    const QString path = pathOf(QStringLiteral("empty.bmp"));
    EXPECT_EQ(makePanBmp(composer, path).failure, nothingToStoreMessage());
    EXPECT_EQ(makeFrameBmp(composer, model.settings, 0, path).failure, nothingToStoreMessage());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(BmpFileNameTest, AnotherNameIsRefusedWithTheMessage)
{
    EXPECT_EQ(notBitmapNameMessage(), QStringLiteral("Bitmap is the only valid storage format."));
}

} // namespace
