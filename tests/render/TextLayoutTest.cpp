#include "render/TextLayout.h"
#include "model/EnumTable.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillaby;

namespace {

// Every character 10 pixels wide, a space `space` pixels, lines `line` tall:
// widths add up exactly, so every rule of the layout shows in round numbers.
class FixedMetrics : public TextMetrics
{
public:
    FixedMetrics(int space = 5, int line = 20) : m_space(space), m_line(line) {}

    int width(const QString &text) const override
    {
        int sum = 0;
        for (QChar c : text)
            sum += c == QLatin1Char(' ') ? m_space : 10;
        return sum;
    }
    int lineHeight() const override { return m_line; }
    int spaceWidth() const override { return m_space; }

private:
    int m_space;
    int m_line;
};

TextFormat format(Alignment alignment, int h, int h2, double linespace = 1)
{
    return {alignment, h, h2, linespace};
}

QStringList texts(const PlacedLine &line)
{
    QStringList result;
    for (const PlacedPiece &piece : line.pieces)
        result << piece.text;
    return result;
}

std::vector<double> starts(const PlacedLine &line)
{
    std::vector<double> result;
    for (const PlacedPiece &piece : line.pieces)
        result.push_back(piece.x);
    return result;
}

double end(const PlacedLine &line, const TextMetrics &metrics)
{
    return line.pieces.back().x + metrics.width(line.pieces.back().text);
}

const FixedMetrics metrics;

TEST(TextLayout, LeftRowThatFitsStaysOnePieceWithItsSpaces)
{
    const auto lines = layoutText(QStringLiteral("ab  cd"), format(Alignment::Left, 30, 0), metrics, 0, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(texts(lines[0]), QStringList{QStringLiteral("ab  cd")});
    EXPECT_EQ(lines[0].pieces[0].x, 30);
}

TEST(TextLayout, RowThatDoesNotFitWrapsGreedilyAtSpaces)
{
    // Three words of 40: the row is 130 wide and fits whole in A = 130.
    auto lines = layoutText(QStringLiteral("aaaa bbbb cccc"), format(Alignment::Left, 0, 590), metrics, 0, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(texts(lines[0]), QStringList{QStringLiteral("aaaa bbbb cccc")});

    lines = layoutText(QStringLiteral("aaaa bbbb cccc"), format(Alignment::Left, 0, 591), metrics, 0, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(texts(lines[0]), (QStringList{QStringLiteral("aaaa"), QStringLiteral("bbbb")}));
    EXPECT_EQ(starts(lines[0]), (std::vector<double>{0, 45}));
    EXPECT_EQ(texts(lines[1]), QStringList{QStringLiteral("cccc")});
    EXPECT_EQ(lines[1].pieces[0].x, 0);
    EXPECT_EQ(lines[1].y, 20);
}

TEST(TextLayout, DoubleSpaceInAWrappedRowIsAnEmptyWord)
{
    const auto lines =
        layoutText(QStringLiteral("aaaa  bbbb cccc"), format(Alignment::Left, 0, 600), metrics, 0, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(texts(lines[0]), (QStringList{QStringLiteral("aaaa"), QString(), QStringLiteral("bbbb")}));
    EXPECT_EQ(starts(lines[0]), (std::vector<double>{0, 45, 50}));
}

TEST(TextLayout, RightAlignedLinesEndAtTheRightMargin)
{
    // A = 100: the first row (110 wide) wraps before "cc".
    const auto lines =
        layoutText(QStringLiteral("aaaa bbbb cc|dd"), format(Alignment::Right, 0, 620), metrics, 0, 1);
    ASSERT_EQ(lines.size(), 3u);
    for (const PlacedLine &line : lines)
        EXPECT_EQ(end(line, metrics), 100);
    EXPECT_EQ(starts(lines[0]), (std::vector<double>{15, 60}));
}

TEST(TextLayout, CenterIsNotRounded)
{
    auto lines = layoutText(QStringLiteral("abc"), format(Alignment::Center, 0, 0), metrics, 0, 1);
    EXPECT_EQ(lines[0].pieces[0].x, 345);
    lines = layoutText(QStringLiteral("abc"), format(Alignment::Center, 0, 1), metrics, 0, 1);
    EXPECT_EQ(lines[0].pieces[0].x, 344.5);
}

TEST(TextLayout, JustifyStretchesAllButTheLastLineOfTheText)
{
    const auto lines =
        layoutText(QStringLiteral("John Smith|Jane Doe"), format(Alignment::Justify, 0, 0), metrics, 0, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(starts(lines[0]), (std::vector<double>{0, 670}));
    // Stretching the last line would need a gap wider than a space: it keeps normal spaces.
    EXPECT_EQ(starts(lines[1]), (std::vector<double>{0, 45}));
}

TEST(TextLayout, JustifyStretchesTheLastLineWhenItNeedsNoMoreThanASpace)
{
    // Jane (40) and Doe (30) in A = 74 leave a gap of 4, no more than a space.
    const auto lines =
        layoutText(QStringLiteral("Jane Doe"), format(Alignment::Justify, 0, 646), metrics, 0, 1);
    EXPECT_EQ(starts(lines[0]), (std::vector<double>{0, 44}));
    EXPECT_EQ(end(lines[0], metrics), 74);
}

TEST(TextLayout, StretchedPiecesShareTheRoomBetweenTheMargins)
{
    // W = 60 in A = 69: 9 pixels for two gaps, 4.5 each; the first boundary
    // rounds to even (4), the last piece ends at the margin.
    const auto lines =
        layoutText(QStringLiteral("aa bb cc|x"), format(Alignment::Justify, 0, 651), metrics, 0, 1);
    EXPECT_EQ(starts(lines[0]), (std::vector<double>{0, 24, 49}));
    // A = 67: 3.5 per gap.
    const auto narrower =
        layoutText(QStringLiteral("aa bb cc|x"), format(Alignment::Justify, 0, 653), metrics, 0, 1);
    EXPECT_EQ(starts(narrower[0]), (std::vector<double>{0, 24, 47}));
}

TEST(TextLayout, StretchedLinesNeverLetWordsTouch)
{
    // Spaces of 1: twelve words of 10 fill the first line of A = 137, leaving
    // 17 pixels for eleven gaps (1.55 each, which rounds to 2). Repeating that
    // rounded gap back from the right margin would leave the first gap at -3.
    const FixedMetrics narrowSpaces(1);
    const QString words = QStringLiteral("a a a a a a a a a a a a a");
    const auto lines = layoutText(words, format(Alignment::Justify, 0, 583), narrowSpaces, 0, 1);
    ASSERT_EQ(lines.size(), 2u);
    const PlacedLine &line = lines[0];
    ASSERT_EQ(line.pieces.size(), 12u);
    EXPECT_EQ(line.pieces[0].x, 0);
    for (std::size_t k = 1; k < line.pieces.size(); ++k) {
        const double gap = line.pieces[k].x - (line.pieces[k - 1].x + 10);
        EXPECT_GE(gap, 1) << "gap " << k;
        EXPECT_LE(gap, 2) << "gap " << k;
    }
    EXPECT_EQ(end(line, narrowSpaces), 137);
}

TEST(TextLayout, JustifyFillsTheFirstLineWithAWiderGapThanLaterLines)
{
    // Space 5: the first line fills with gaps of 3 (half a space rounded up),
    // later lines with gaps of 2 (rounded to even). In A = 58 four letters fit
    // on the first line and five on the second.
    const QString letters = QStringLiteral("a b c d e f g h i");
    const auto lines = layoutText(letters, format(Alignment::Justify, 0, 662), metrics, 0, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pieces.size(), 4u);
    EXPECT_EQ(lines[1].pieces.size(), 5u);
    // The last line needs gaps of 2, no more than a space: it is stretched too.
    EXPECT_EQ(end(lines[1], metrics), 58);
    // Measuring fills every line with the first-line gap: 4 + 4 + 1 letters.
    EXPECT_EQ(textBlockHeight(letters, format(Alignment::Justify, 0, 662), metrics), 60);
}

struct OverflowCase
{
    Alignment alignment;
    double start;
};

class WordWiderThanA : public ::testing::TestWithParam<OverflowCase>
{};

TEST_P(WordWiderThanA, StandsAloneAndOverflows)
{
    // A = 100, the word is 160 wide.
    const auto lines = layoutText(QStringLiteral("ab abcdefghijklmnop cd"),
                                  format(GetParam().alignment, 300, 320), metrics, 0, 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(texts(lines[1]), QStringList{QStringLiteral("abcdefghijklmnop")});
    EXPECT_EQ(lines[1].pieces[0].x, GetParam().start);
}

INSTANTIATE_TEST_SUITE_P(FourAlignments, WordWiderThanA,
                         ::testing::Values(OverflowCase{Alignment::Left, 300},
                                           OverflowCase{Alignment::Justify, 300},
                                           OverflowCase{Alignment::Center, 300 + 50 - 80},
                                           OverflowCase{Alignment::Right, 720 - 320 - 160}));

TEST(TextLayout, NoUsableWidthPutsEveryWordOnItsOwnLine)
{
    for (Alignment alignment : {Alignment::Left, Alignment::Center, Alignment::Right, Alignment::Justify}) {
        const auto lines = layoutText(QStringLiteral("ab cd ef"), format(alignment, 400, 400), metrics, 0, 1);
        ASSERT_EQ(lines.size(), 3u) << numberOf(alignment);
        for (const PlacedLine &line : lines)
            EXPECT_EQ(line.pieces.size(), 1u) << numberOf(alignment);
    }
}

TEST(TextLayout, LinespaceSetsTheRowAdvance)
{
    for (double linespace : {0.0, 1.0, 1.5}) {
        const auto lines =
            layoutText(QStringLiteral("a|b|c"), format(Alignment::Left, 0, 0, linespace), metrics, 10, 1);
        ASSERT_EQ(lines.size(), 3u);
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_DOUBLE_EQ(lines[i].y, 10 + i * 20 * linespace) << linespace;
    }
}

TEST(TextLayout, EmptyRowsAdvanceWithoutDrawing)
{
    const auto lines = layoutText(QStringLiteral("a||b|"), format(Alignment::Left, 0, 0), metrics, 0, 1);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(texts(lines[1]), QStringList{QString()});
    EXPECT_EQ(texts(lines[3]), QStringList{QString()});
    EXPECT_EQ(lines[2].y, 40);
    EXPECT_EQ(layoutText(QString(), format(Alignment::Left, 0, 0), metrics, 0, 1).size(), 1u);
    EXPECT_EQ(textBlockHeight(QStringLiteral("a||b|"), format(Alignment::Left, 0, 0), metrics), 80);
    EXPECT_EQ(textBlockHeight(QString(), format(Alignment::Left, 0, 0), metrics), 20);
}

TEST(TextLayout, StretchMovesRowsButNotColumns)
{
    auto lines = layoutText(QStringLiteral("a|b|c"), format(Alignment::Left, 7, 0), metrics, 100, 1.2);
    EXPECT_DOUBLE_EQ(lines[0].y, 120);
    EXPECT_DOUBLE_EQ(lines[1].y, 120 + 1.2 * 20);
    EXPECT_DOUBLE_EQ(lines[2].y, 120 + 2 * 1.2 * 20);
    EXPECT_EQ(lines[2].pieces[0].x, 7);

    lines = layoutText(QStringLiteral("a|b"), format(Alignment::Left, 0, 0), metrics, 120, 5.0 / 6.0);
    EXPECT_DOUBLE_EQ(lines[0].y, 100);
    EXPECT_DOUBLE_EQ(lines[1].y, 100 + 20 * 5.0 / 6.0);
}

TEST(TextBlockHeight, RoundsTheRunningTotalHalvesToEven)
{
    // Lines of 7.5 rows: 8, then 15.5 -> 16, 23.5 -> 24, 31.5 -> 32.
    const FixedMetrics fifteen(5, 15);
    EXPECT_EQ(textBlockHeight(QStringLiteral("a|b|c|d"), format(Alignment::Left, 0, 0, 0.5), fifteen), 32);
    // Lines of 4.5 rows: 4.5 -> 4, 8.5 -> 8, 12.5 -> 12.
    EXPECT_EQ(textBlockHeight(QStringLiteral("a|b|c"), format(Alignment::Left, 0, 0, 0.3), fifteen), 12);
    EXPECT_EQ(textBlockHeight(QStringLiteral("a|b|c"), format(Alignment::Left, 0, 0, 0), fifteen), 0);
}

TEST(TextBlockHeight, CountsWrappedLines)
{
    EXPECT_EQ(textBlockHeight(QStringLiteral("aaaa bbbb cccc|d"), format(Alignment::Center, 0, 591), metrics),
              60);
    EXPECT_EQ(textBlockHeight(QStringLiteral("ab cd ef"), format(Alignment::Right, 400, 400), metrics), 60);
}

} // namespace
