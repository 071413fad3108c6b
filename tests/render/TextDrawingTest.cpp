#include "render/TextDrawing.h"

#include "QtPrinters.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace quillaby;

namespace {

TextMode mode(const char *font, int size, Alignment alignment, int h, int h2)
{
    TextMode result;
    result.font = QString::fromLatin1(font);
    result.size = static_cast<std::int16_t>(size);
    result.alignment = alignment;
    result.h = static_cast<std::int16_t>(h);
    result.h2 = static_cast<std::int16_t>(h2);
    result.color = 0x00FFFFFF;
    return result;
}

std::vector<PlacedLine> layout(const TextMode &textMode, const QString &text, int v = 0, double stretch = 1)
{
    const MeasuredFont font(textModeFont(textMode));
    return layoutText(text, textFormat(textMode), font, v, stretch);
}

const char *const faces[] = {"Times New Roman", "Arial", "Courier New"};

class RealFonts : public ::testing::TestWithParam<const char *>
{
protected:
    QFontMetrics metricsOf(const TextMode &textMode) const { return QFontMetrics(textModeFont(textMode)); }
};

TEST_P(RealFonts, SizeInPointsAt96PixelsPerInchAndLineHeightOfTheCell)
{
    for (int points : {9, 12, 14, 30}) {
        const TextMode textMode = mode(GetParam(), points, Alignment::Left, 0, 0);
        const QFont font = textModeFont(textMode);
        EXPECT_EQ(font.pixelSize(), qRound(points * 96 / 72.0));
        const MeasuredFont measured(font);
        EXPECT_EQ(measured.lineHeight(), QFontMetrics(font).height());
        EXPECT_EQ(measured.spaceWidth(), QFontMetrics(font).horizontalAdvance(QLatin1Char(' ')));
    }
}

TEST_P(RealFonts, LeftRowKeepsItsDoubleSpaces)
{
    const TextMode textMode = mode(GetParam(), 14, Alignment::Left, 40, 0);
    const auto lines = layout(textMode, QStringLiteral("John  Smith"));
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].pieces.size(), 1u);
    EXPECT_EQ(lines[0].pieces[0].text, QStringLiteral("John  Smith"));
    EXPECT_EQ(lines[0].pieces[0].x, 40);
}

TEST_P(RealFonts, RightAlignedLinesEndAtTheMargin)
{
    const TextMode textMode = mode(GetParam(), 14, Alignment::Right, 500, 50);
    const QFontMetrics fm = metricsOf(textMode);
    const auto lines = layout(textMode, QStringLiteral("Produced by a great many people|Jane Doe"));
    ASSERT_GE(lines.size(), 3u);
    for (const PlacedLine &line : lines) {
        const PlacedPiece &last = line.pieces.back();
        EXPECT_EQ(last.x + fm.horizontalAdvance(last.text), 720 - 50) << last.text.toStdString();
    }
}

TEST_P(RealFonts, CenteredLineStartsHalfItsWidthLeftOfTheMiddle)
{
    const TextMode textMode = mode(GetParam(), 14, Alignment::Center, 0, 0);
    const QString text = QStringLiteral("Directed by");
    const auto lines = layout(textMode, text);
    EXPECT_DOUBLE_EQ(lines[0].pieces[0].x, 360 - metricsOf(textMode).horizontalAdvance(text) / 2.0);
}

TEST_P(RealFonts, JustifyStretchesTheFirstRowButNotTheLastLine)
{
    const TextMode textMode = mode(GetParam(), 14, Alignment::Justify, 30, 40);
    const QFontMetrics fm = metricsOf(textMode);
    const auto lines = layout(textMode, QStringLiteral("John Smith|Jane Doe"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pieces[0].x, 30);
    EXPECT_EQ(lines[0].pieces[1].x + fm.horizontalAdvance(QStringLiteral("Smith")), 720 - 40);
    EXPECT_EQ(lines[1].pieces[0].x, 30);
    EXPECT_EQ(lines[1].pieces[1].x,
              30 + fm.horizontalAdvance(QStringLiteral("Jane")) + fm.horizontalAdvance(QLatin1Char(' ')));
}

TEST_P(RealFonts, LongJustifiedRowEndsEveryLineButTheLastAtTheMargin)
{
    const TextMode textMode = mode(GetParam(), 12, Alignment::Justify, 350, 120);
    const QFontMetrics fm = metricsOf(textMode);
    const auto lines = layout(textMode, QStringLiteral("With thanks to the people of the town for their "
                                                       "patience during the many nights of filming"));
    ASSERT_GE(lines.size(), 3u);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const PlacedPiece &last = lines[i].pieces.back();
        EXPECT_EQ(last.x + fm.horizontalAdvance(last.text), 720 - 120) << i;
        EXPECT_EQ(lines[i].pieces.front().x, 350) << i;
    }
}

TEST_P(RealFonts, MeasuredBlockIsTheLinesTimesTheLineHeight)
{
    const TextMode textMode = mode(GetParam(), 14, Alignment::Left, 0, 0);
    const MeasuredFont font(textModeFont(textMode));
    const TextField field{0, QStringLiteral("Cast||Jane Doe|John Smith"), 1, false, true};
    const TextModeStyle style{textMode, textFormat(textMode), std::make_shared<const MeasuredFont>(font),
                              nullptr};
    EXPECT_EQ(measureTextField(field, style), 4 * QFontMetrics(textModeFont(textMode)).height());
}

INSTANTIATE_TEST_SUITE_P(InstalledFaces, RealFonts, ::testing::ValuesIn(faces));

// The rows that hold pixels other than the background.
std::pair<int, int> inkRows(const QImage &image, QRgb background)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

QImage drawn(const TextMode &textMode, const QString &text, int v, QRgb background = qRgb(0, 0, 255))
{
    QImage image(720, 200, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    const DrawingContext context{painter, false, 1, 0, nullptr};
    const TextModeStyle style{textMode, textFormat(textMode),
                              std::make_shared<const MeasuredFont>(textModeFont(textMode)), nullptr};
    drawTextField(TextField{static_cast<std::int16_t>(v), text, 1, false, true}, style, context);
    return image;
}

TEST(TextDrawing, GlyphsLieInTheirCellsAntialiasedInTheModeColour)
{
    TextMode textMode = mode("Arial", 20, Alignment::Left, 10, 0);
    textMode.color = 0x0000FFFF; // yellow
    const QImage image = drawn(textMode, QStringLiteral("Hg|Hg"), 30);
    const QFontMetrics fm(textModeFont(textMode));
    const auto [first, last] = inkRows(image, qRgb(0, 0, 255));
    EXPECT_GE(first, 30);
    EXPECT_LE(last, 30 + 2 * fm.height());
    EXPECT_GT(last, 30 + fm.height());

    bool textColour = false;
    bool blended = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            textColour |= pixel == qRgb(255, 255, 0);
            blended |= pixel != qRgb(255, 255, 0) && pixel != qRgb(0, 0, 255);
        }
    }
    EXPECT_TRUE(textColour);
    EXPECT_TRUE(blended);
}

TEST(TextDrawing, OverflowingWordIsNotClippedAtTheMargin)
{
    // Right-aligned in A = 20: the word runs far to the left of H.
    const TextMode textMode = mode("Arial", 20, Alignment::Right, 680, 20);
    const QImage image = drawn(textMode, QStringLiteral("Cinematography"), 0);
    bool inkLeftOfH = false;
    for (int y = 0; y < image.height() && !inkLeftOfH; ++y) {
        for (int x = 0; x < 600; ++x)
            inkLeftOfH |= image.pixel(x, y) != qRgb(0, 0, 255);
    }
    EXPECT_TRUE(inkLeftOfH);
}

TEST(TextDrawing, MissingFaceFallsBackToAnInstalledFont)
{
    const TextMode textMode = mode("No Such Face At All", 14, Alignment::Left, 0, 0);
    const MeasuredFont font(textModeFont(textMode));
    EXPECT_GT(font.lineHeight(), 0);
    EXPECT_GT(font.width(QStringLiteral("Credits")), 0);
    EXPECT_GE(inkRows(drawn(textMode, QStringLiteral("Credits"), 0), qRgb(0, 0, 255)).first, 0);
}

TEST(TextDrawing, ZeroPointSizeStillGetsAFont)
{
    const TextMode textMode = mode("Arial", 0, Alignment::Left, 0, 0);
    EXPECT_EQ(textModeFont(textMode).pixelSize(), 1);
}

} // namespace
