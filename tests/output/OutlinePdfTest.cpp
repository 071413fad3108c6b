#include "output/OutlinePdf.h"
#include "../render/RenderFixtures.h"
#include "FileBytes.h"
#include "OutputFolderTest.h"
#include "PdfTools.h"
#include "QtPrinters.h"

#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

using namespace quillaby;
using namespace quillaby::testing;

namespace {

// The printed area of an A4 page, and the model rows it holds: it is 1440 units
// across, and model rows are units.
constexpr double areaWidthMm = 210 - 2 * outlinePdfMarginMm;
constexpr double areaHeightMm = 297 - 2 * outlinePdfMarginMm;
constexpr double rowsPerPage = 1440 * areaHeightMm / areaWidthMm;
constexpr int dpi = 72;
constexpr double pixelsPerRow = dpi * areaWidthMm / 25.4 / 1440;
constexpr double marginPixels = dpi * outlinePdfMarginMm / 25.4;

// The pixel of page units (row or column) on a page drawn at `dpi`.
int pixel(double units)
{
    return static_cast<int>(marginPixels + units * pixelsPerRow + 0.5);
}

// Thin lines come out grey at a low resolution: anything clearly darker than the paper is ink.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < 200;
}

int inkInRow(const QImage &page, int y, int fromX, int toX)
{
    int ink = 0;
    for (int x = fromX; x <= toX; ++x)
        ink += isInk(page.pixel(x, y)) ? 1 : 0;
    return ink;
}

// The most ink in the rows from y - 1 to y + 1: a line may fall between two pixel rows.
int inkNearRow(const QImage &page, int y, int fromX, int toX)
{
    return std::max({inkInRow(page, y - 1, fromX, toX), inkInRow(page, y, fromX, toX),
                     inkInRow(page, y + 1, fromX, toX)});
}

class OutlinePdfTest : public OutputFolderTest
{
protected:
    void SetUp() override
    {
        if (!havePdfTools())
            GTEST_SKIP() << "pdfinfo and pdftoppm are not on PATH";
        model.settings.background = Background::Blue;
    }

    CreditsModel model;
    Composer composer{model};
};

TEST_F(OutlinePdfTest, ATallModelGoesOnOverAsManyPagesAsItsDrawingReaches)
{
    // A red box from row 1900 to 2200 crosses the end of the first page; a text
    // field on the third page; a pan control far below draws nothing and adds no page.
    addShape(model, boxShape(1900, 100, 500, 300, 0x000000FF, Layer::Middle));
    TextMode mode;
    mode.color = 0x0000FF00;
    mode.size = 30;
    addTextField(model, addTextMode(model, mode), 4500, QStringLiteral("The End"));
    addPanControl(model, 9000);

    const QString file = pathOf(QStringLiteral("outline.pdf"));
    const OutlinePdfResult result = writeOutlinePdf(composer, file);
    ASSERT_FALSE(result.failure) << result.failure->toStdString();
    EXPECT_EQ(result.pages, 3);
    EXPECT_EQ(result.statusText, QStringLiteral("   Outline stored as '") + file + QStringLiteral("'."));
    ASSERT_EQ(pdfPageCount(file), 3);

    const QImage first = pdfPage(file, 1, dpi);
    const QImage second = pdfPage(file, 2, dpi);
    const QImage third = pdfPage(file, 3, dpi);
    ASSERT_FALSE(first.isNull());
    for (const QImage *page : {&first, &second, &third})
        EXPECT_TRUE(onlyGreys(*page)) << "colour on the paper";

    // The box's top edge on page 1, its sides down to the printed area's bottom edge...
    const int left = pixel(100);
    const int right = pixel(600);
    EXPECT_GT(inkNearRow(first, pixel(1900), left + 3, right - 3), (right - left) / 2);
    const int lastRow = pixel(rowsPerPage) - 2;
    EXPECT_EQ(inkInRow(first, lastRow, left + 3, right - 3), 0) << "the box is filled";
    EXPECT_GT(inkInRow(first, lastRow, left - 2, left + 2), 0);
    EXPECT_GT(inkInRow(first, lastRow, right - 2, right + 2), 0);
    EXPECT_EQ(inkInRow(first, pixel(rowsPerPage) + 3, 0, first.width() - 1), 0) << "drawn into the margin";
    // ... and on page 2 from the top of the printed area, at the same columns, to the box's bottom edge.
    EXPECT_EQ(inkInRow(second, pixel(0) - 3, 0, second.width() - 1), 0) << "drawn into the margin";
    EXPECT_GT(inkInRow(second, pixel(0) + 1, left - 2, left + 2), 0);
    EXPECT_GT(inkInRow(second, pixel(0) + 1, right - 2, right + 2), 0);
    const int bottomEdge = pixel(2200 - rowsPerPage);
    EXPECT_GT(inkNearRow(second, bottomEdge, left + 3, right - 3), (right - left) / 2);
    EXPECT_EQ(inkInRow(second, bottomEdge + 6, 0, second.width() - 1), 0) << "below the box";
    // The text near the top of page 3.
    const int textTop = pixel(4500 - 2 * rowsPerPage);
    int textInk = 0;
    for (int y = textTop - 2; y < textTop + 20; ++y)
        textInk += inkInRow(third, y, 0, third.width() - 1);
    EXPECT_GT(textInk, 0);
}

TEST_F(OutlinePdfTest, AShortModelIsOnePage)
{
    addShape(model, boxShape(100, 100, 200, 50, 0x000000FF, Layer::Middle));
    const QString file = pathOf(QStringLiteral("short.pdf"));
    EXPECT_EQ(writeOutlinePdf(composer, file).pages, 1);
    EXPECT_EQ(pdfPageCount(file), 1);
}

TEST_F(OutlinePdfTest, FailuresAreReportedAndWriteNothing)
{
    // Nothing to draw.
    const QString empty = pathOf(QStringLiteral("empty.pdf"));
    OutlinePdfResult result = writeOutlinePdf(composer, empty);
    EXPECT_EQ(result.failure, QStringLiteral("The model shows nothing, so there is no outline to print."));
    EXPECT_FALSE(QFileInfo::exists(empty));

    // A folder that is not there.
    addShape(model, boxShape(100, 100, 200, 50, 0x000000FF, Layer::Middle));
    const QString nowhere = pathOf(QStringLiteral("missing/outline.pdf"));
    result = writeOutlinePdf(composer, nowhere);
    ASSERT_TRUE(result.failure);
    EXPECT_TRUE(result.failure->startsWith(QStringLiteral("The PDF file '") + nowhere +
                                           QStringLiteral("' cannot be written.\n(")))
        << result.failure->toStdString();
    EXPECT_TRUE(result.statusText.isEmpty());
}

} // namespace
