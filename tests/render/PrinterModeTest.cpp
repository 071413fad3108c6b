#include "render/Composer.h"
#include "render/TextFonts.h"

#include "RenderFixtures.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

constexpr QRgb paper = qRgb(255, 255, 255);

// An A4 page at 200 dots per inch, drawn through the same painter path as a printer's page.
QImage a4Page()
{
    QImage page(1654, 2339, QImage::Format_RGB32);
    page.setDotsPerMeterX(7874);
    page.setDotsPerMeterY(7874);
    page.fill(paper);
    return page;
}

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 160;
}

class PrinterMode : public ::testing::Test
{
protected:
    PrinterMode()
    {
        model.settings.background = Background::Red;
        Shape shape = boxShape(100, 100, 200, 100, 0x0000FF00, Layer::Front);
        shape.borderwidth = 1;
        addShape(model, shape);
        Picture picture;
        picture.v = 300;
        picture.h = 400;
        picture.h2 = 120;
        picture.image = solidImage(100, 50, qRgb(0, 0, 255));
        addPicture(model, picture);
        TextMode mode;
        mode.font = QStringLiteral("Arial");
        mode.size = 40;
        mode.color = 0x000000FF;
        mode.h = 100;
        textMode = addTextMode(model, mode);
        addTextField(model, textMode, 600, QStringLiteral("H"));
    }

    // Device pixels per page unit: the page is 1440 units across.
    double scale(const QImage &page) const { return page.width() / 1440.0; }

    QRect inkBox(const QImage &page, QRect area) const
    {
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (isInk(page.pixel(x, y)))
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

    CreditsModel model;
    Composer composer{model};
    int textMode = 0;
};

TEST_F(PrinterMode, DrawsTheOutlineInBlackAtPageScale)
{
    composer.compose(ComposeOptions::view());
    const QImage viewBefore = composer.modelImage().copy();

    QImage page = a4Page();
    const CompositionResult result = composer.compose(ComposeOptions::outline(&page));
    EXPECT_FALSE(result.printerPageFailed);
    EXPECT_TRUE(result.outputsEnabled);
    EXPECT_EQ(result.modelTop, 100);
    // The view's image is left as it was.
    EXPECT_EQ(composer.modelImage(), viewBefore);

    // Everything is black or grey on white: no colour of the model reaches the page.
    for (int y = 0; y < page.height(); y += 3) {
        for (int x = 0; x < page.width(); x += 3) {
            const QRgb pixel = page.pixel(x, y);
            ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)) << x << "," << y;
        }
    }

    // The shape is an outline of its box, not filled.
    const double k = scale(page);
    const QRect shapeInk = inkBox(page, QRect(0, 0, 420, 320));
    EXPECT_NEAR(shapeInk.left(), 100 * k, 2);
    EXPECT_NEAR(shapeInk.top(), 100 * k, 2);
    EXPECT_NEAR(shapeInk.right(), 300 * k, 2);
    EXPECT_NEAR(shapeInk.bottom(), 200 * k, 2);
    EXPECT_FALSE(isInk(page.pixel(200 * k, 150 * k)));

    // The picture is a dash-dot-dot box from (H, V) to (H + drawn width, V + drawn height).
    const QRect pictureInk = inkBox(page, QRect(400, 300, 600, 200));
    EXPECT_NEAR(pictureInk.left(), 400 * k, 2);
    EXPECT_NEAR(pictureInk.top(), 300 * k, 2);
    EXPECT_NEAR(pictureInk.right(), 600 * k, 2);
    EXPECT_NEAR(pictureInk.bottom(), 400 * k, 2);
    const int edgeRow = pictureInk.top();
    int dark = 0;
    for (int x = pictureInk.left(); x <= pictureInk.right(); ++x)
        dark += isInk(page.pixel(x, edgeRow)) ? 1 : 0;
    EXPECT_GT(dark, pictureInk.width() / 3);
    EXPECT_LT(dark, pictureInk.width() - 10);
}

TEST_F(PrinterMode, TextsShrinkToFiftyFivePercentOfTheirPointSize)
{
    QImage page = a4Page();
    composer.compose(ComposeOptions::outline(&page));

    const double k = scale(page);
    const QFont screenFont = textModeFont(model.textModes[textMode]);
    const QRect textInk = inkBox(page, QRect(0, 600 * k - 5, 600, 200));
    ASSERT_FALSE(textInk.isEmpty());
    // Drawn from column H, inside the glyph cell that the full-size layout gives.
    EXPECT_NEAR(textInk.left(), 100 * k, 6);
    EXPECT_GE(textInk.top(), 600 * k - 1);
    EXPECT_LE(textInk.bottom(), (600 + QFontMetricsF(screenFont).height()) * k);
    // 40 points × 0.55 on paper at 200 dots per inch.
    QFont paperFont = screenFont;
    paperFont.setPixelSize(qRound(40 * 0.55 * 200 / 72));
    EXPECT_NEAR(textInk.height(), QFontMetricsF(paperFont).capHeight(), 2.5);
}

// The ink of each line of text on a page: the lines are the runs of rows with ink,
// apart from each other by rows without.
std::vector<QRect> inkLines(const QImage &page, int fromRow, int toRow)
{
    std::vector<QRect> lines;
    bool inLine = false;
    for (int y = fromRow; y < toRow; ++y) {
        QRect row;
        for (int x = 0; x < page.width(); ++x) {
            if (isInk(page.pixel(x, y)))
                row |= QRect(x, y, 1, 1);
        }
        if (row.isEmpty()) {
            inLine = false;
            continue;
        }
        if (!inLine)
            lines.emplace_back();
        lines.back() |= row;
        inLine = true;
    }
    return lines;
}

// At a printer's resolution the outline places texts as the view does: the rows of
// right-aligned text end on one column, those of centred text share one middle,
// whatever their length, although the page font is not the view's font scaled.
TEST(PrinterModeText, RightAndCentredRowsKeepTheirEdgeAndMiddleAt600Dpi)
{
    CreditsModel model;
    TextMode roles;
    roles.font = QStringLiteral("Arial");
    roles.size = 24;
    roles.alignment = Alignment::Right;
    roles.h2 = 380;
    const int right = addTextMode(model, roles);
    TextMode titles = roles;
    titles.alignment = Alignment::Center;
    titles.h = 100;
    titles.h2 = 20;
    const int centred = addTextMode(model, titles);
    // Every row ends in the same letter, and the centred ones start and end in the
    // same symmetric one, so that ink edges stand for the rows' edges.
    addTextField(
        model, right, 100,
        QStringLiteral("Director|First Assistant Director|Production Designer|Gaffer|Second Unit Director"));
    addTextField(model, centred, 400, QStringLiteral("HIH|HOHOHOHOHOHOHIHOHOHOHOHOHOH|HHHOHHH|H"));

    QImage page(4961, 2600, QImage::Format_RGB32); // A4 across at 600 dots per inch
    page.setDotsPerMeterX(23622);
    page.setDotsPerMeterY(23622);
    page.fill(paper);
    Composer composer(model);
    ASSERT_FALSE(composer.compose(ComposeOptions::outline(&page)).printerPageFailed);
    const double k = page.width() / 1440.0;

    const std::vector<QRect> roleLines = inkLines(page, int(90 * k), int(300 * k));
    ASSERT_EQ(roleLines.size(), 5u);
    for (const QRect &line : roleLines) {
        EXPECT_LE(std::abs(line.right() - roleLines.front().right()), 1) << "a role ends off the column";
        EXPECT_NEAR(line.right(), (720 - 380) * k, 8) << "the column is the right margin";
    }

    const std::vector<QRect> titleLines = inkLines(page, int(390 * k), int(600 * k));
    ASSERT_EQ(titleLines.size(), 4u);
    const double middle = (100 + (720 - 100 - 20) / 2.0) * k;
    for (const QRect &line : titleLines) {
        const double lineMiddle = (line.left() + line.right() + 1) / 2.0;
        EXPECT_NEAR(lineMiddle, (titleLines.front().left() + titleLines.front().right() + 1) / 2.0, 1.0);
        EXPECT_NEAR(lineMiddle, middle, 2.0) << "a title drifts off the middle";
    }
}

TEST_F(PrinterMode, WithoutAPrinterPageNothingIsDrawnButTheModelIsMeasured)
{
    composer.compose(ComposeOptions::view());
    const QImage viewBefore = composer.modelImage().copy();
    const CompositionResult result = composer.compose(ComposeOptions::outline(nullptr));
    EXPECT_TRUE(result.outputsEnabled);
    EXPECT_GT(result.modelHeight, 600);
    EXPECT_EQ(composer.modelImage(), viewBefore);
}

TEST_F(PrinterMode, WritesAPdfPage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("outline.pdf"));
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        EXPECT_FALSE(composer.compose(ComposeOptions::outline(&writer)).printerPageFailed);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_GT(pdf.size(), 1000);
}

} // namespace
