#include "TextLayout.h"

#include "ModelPage.h"
#include "Rounding.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quillaby {

namespace {

struct Piece
{
    QString text;
    int width = 0;
};

QStringList rowsOf(const QString &text)
{
    return text.split(QLatin1Char('|'));
}

std::vector<Piece> piecesOf(const QString &row, bool keepWhole, const TextMetrics &metrics)
{
    std::vector<Piece> pieces;
    if (keepWhole) {
        pieces.push_back({row, metrics.width(row)});
        return pieces;
    }
    const QStringList words = row.split(QLatin1Char(' '));
    pieces.reserve(words.size());
    for (const QString &word : words)
        pieces.push_back({word, metrics.width(word)});
    return pieces;
}

// The number of pieces from first on that fill one line: the first always
// stands, each further one while the gaps before it and all widths fit in A.
std::size_t fillLine(const std::vector<Piece> &pieces, std::size_t first, int gap, int usable)
{
    std::size_t count = 1;
    long long widths = pieces[first].width;
    while (first + count < pieces.size()) {
        const long long needed = static_cast<long long>(count) * gap + widths + pieces[first + count].width;
        if (needed > usable)
            break;
        widths += pieces[first + count].width;
        ++count;
    }
    return count;
}

int widthOf(const std::vector<Piece> &pieces, std::size_t first, std::size_t count)
{
    return std::accumulate(pieces.begin() + first, pieces.begin() + first + count, 0,
                           [](int sum, const Piece &piece) { return sum + piece.width; });
}

// Justified text starts with half a space, rounded up, as its smallest gap.
int firstJustifyGap(int space)
{
    return static_cast<int>(roundHalfUp(space / 2.0));
}

// After the first line the smallest gap is half a space rounded to even.
int laterJustifyGap(int space)
{
    return static_cast<int>(roundHalfToEven(space / 2.0));
}

struct LineShape
{
    int gap = 0;
    bool stretched = false; // pieces are placed to end at the right margin
};

LineShape shapeLine(const TextFormat &format, int minimumGap, int space, int count, int width,
                    bool lastOfText)
{
    if (format.alignment != Alignment::Justify || count < 2)
        return {minimumGap, minimumGap != space};
    int gap =
        static_cast<int>(roundHalfToEven(static_cast<double>(format.usableWidth() - width) / (count - 1)));
    if (lastOfText && gap > space)
        gap = space;
    return {gap, gap != space};
}

double lineStart(const TextFormat &format, int count, int width, int gap)
{
    const int spread = (count - 1) * gap + width;
    switch (format.alignment) {
    case Alignment::Center:
        return format.h + format.usableWidth() / 2.0 - spread / 2.0;
    case Alignment::Right:
        return modelWidth - format.h2 - spread;
    default:
        return format.h;
    }
}

PlacedLine placeLine(const std::vector<Piece> &pieces, std::size_t first, std::size_t count,
                     const LineShape &shape, double x, double y, const TextFormat &format)
{
    PlacedLine line{y, {}};
    line.pieces.reserve(count);
    const double start = x;
    // A stretched line spreads the room between its margins over its gaps, so
    // that its last piece ends exactly at the right margin. The room is shared
    // out piece by piece: with one rounded gap repeated, the whole rounding
    // error would fall into the first gap and could make words touch.
    const double room = modelWidth - format.h2 - start - widthOf(pieces, first, count);
    int widthsBefore = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0 && shape.stretched)
            x = start + widthsBefore +
                roundHalfToEven(room * static_cast<double>(k) / static_cast<double>(count - 1));
        else if (k > 0)
            x += pieces[first + k - 1].width + shape.gap;
        line.pieces.push_back({pieces[first + k].text, x});
        widthsBefore += pieces[first + k].width;
    }
    return line;
}

} // namespace

int TextFormat::usableWidth() const
{
    return modelWidth - h - h2;
}

TextFormat textFormat(const TextMode &mode)
{
    return {mode.alignment, mode.h, mode.h2, mode.linespace};
}

std::vector<PlacedLine> layoutText(const QString &text, const TextFormat &format, const TextMetrics &metrics,
                                   int v, double stretch)
{
    const bool justify = format.alignment == Alignment::Justify;
    const int space = metrics.spaceWidth();
    const int usable = format.usableWidth();
    const double advance = metrics.lineHeight() * format.linespace * stretch;
    int gap = justify ? firstJustifyGap(space) : space;
    double y = v * stretch;

    std::vector<PlacedLine> lines;
    const QStringList rows = rowsOf(text);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const bool keepWhole = !justify && metrics.width(rows[r]) <= usable;
        const std::vector<Piece> pieces = piecesOf(rows[r], keepWhole, metrics);
        std::size_t first = 0;
        do {
            const std::size_t count = fillLine(pieces, first, gap, usable);
            const int width = widthOf(pieces, first, count);
            const bool lastOfText = r == rows.size() - 1 && first + count == pieces.size();
            const LineShape shape = shapeLine(format, gap, space, static_cast<int>(count), width, lastOfText);
            const double x = lineStart(format, static_cast<int>(count), width, shape.gap);
            lines.push_back(placeLine(pieces, first, count, shape, x, y, format));
            y += advance;
            if (justify)
                gap = laterJustifyGap(space);
            first += count;
        } while (first < pieces.size());
    }
    return lines;
}

int textBlockHeight(const QString &text, const TextFormat &format, const TextMetrics &metrics)
{
    const int space = metrics.spaceWidth();
    const int gap = format.alignment == Alignment::Justify ? firstJustifyGap(space) : space;
    const int usable = format.usableWidth();
    const double advance = metrics.lineHeight() * format.linespace;
    double height = 0;
    for (const QString &row : rowsOf(text)) {
        const std::vector<Piece> pieces = piecesOf(row, false, metrics);
        std::size_t first = 0;
        do {
            first += fillLine(pieces, first, gap, usable);
            height = roundHalfToEven(height + advance);
        } while (first < pieces.size());
    }
    return static_cast<int>(std::clamp(height, -2.0e9, 2.0e9));
}

} // namespace quillaby
