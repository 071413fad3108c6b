#include "TextDrawing.h"

#include "ColourConversion.h"

#include <cmath>

namespace quillaby {

namespace {

// The row at which a run of glyphs placed at y is drawn on an output at its
// own scale: its baseline on a whole row of the unscaled drawing, as the
// model image places glyphs, so that both show the same picture.
double baselineOnWholeRow(const QGlyphRun &run, double y)
{
    const QList<QPointF> positions = run.positions();
    const double baseline = positions.isEmpty() ? 0 : positions.first().y();
    return std::floor(y + baseline + 0.5) - baseline;
}

// How much of the difference between the width the layout measured and the
// width the drawing font draws moves a piece left, so that it keeps the edge
// its alignment holds: none for the left edge, all of it for the right edge,
// half for the middle. A justified line holds both margins: its first piece
// its left edge, the piece that reaches the right margin its right edge, the
// words between their middles.
double shareOfDifference(Alignment alignment, bool firstOfLine, bool reachesRightMargin)
{
    switch (alignment) {
    case Alignment::Right:
        return 1;
    case Alignment::Center:
        return 0.5;
    case Alignment::Justify:
        return firstOfLine ? 0 : reachesRightMargin ? 1 : 0.5;
    default:
        return 0;
    }
}

// Where a piece starts in the drawing font.
double drawnStart(const PlacedPiece &piece, bool firstOfLine, const TextModeStyle &style,
                  const MeasuredFont &drawingFont)
{
    const int laidOut = style.font->width(piece.text);
    const double rightMargin = style.format.h + style.format.usableWidth();
    const bool reachesRightMargin = std::abs(piece.x + laidOut - rightMargin) < 0.5;
    const double share = shareOfDifference(style.format.alignment, firstOfLine, reachesRightMargin);
    if (share == 0)
        return piece.x;
    return piece.x + share * (laidOut - drawingFont.shapedWidth(piece.text));
}

} // namespace

int measureTextField(const TextField &field, const TextModeStyle &style)
{
    return textBlockHeight(field.text, style.format, *style.font);
}

void drawTextField(const TextField &field, const TextModeStyle &style, const DrawingContext &context)
{
    QPainter &painter = context.painter;
    const MeasuredFont &drawingFont = style.drawingFont ? *style.drawingFont : *style.font;
    const bool onOutput = style.drawingFont && !context.printer;
    const bool onPage = style.drawingFont && context.printer;
    painter.setPen(context.printer ? QColor(Qt::black) : colourToQColor(style.mode.color));
    for (const PlacedLine &line :
         layoutText(field.text, style.format, *style.font, field.v, context.stretch)) {
        bool firstOfLine = true;
        for (const PlacedPiece &piece : line.pieces) {
            if (piece.text.isEmpty())
                continue;
            const double x = onPage ? drawnStart(piece, firstOfLine, style, drawingFont) : piece.x;
            firstOfLine = false;
            for (const QGlyphRun &run : drawingFont.glyphRuns(piece.text))
                painter.drawGlyphRun(QPointF(x, onOutput ? baselineOnWholeRow(run, line.y) : line.y), run);
        }
    }
}

} // namespace quillaby
