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
    painter.setPen(context.printer ? QColor(Qt::black) : colourToQColor(style.mode.color));
    for (const PlacedLine &line :
         layoutText(field.text, style.format, *style.font, field.v, context.stretch)) {
        for (const PlacedPiece &piece : line.pieces) {
            if (piece.text.isEmpty())
                continue;
            for (const QGlyphRun &run : drawingFont.glyphRuns(piece.text))
                painter.drawGlyphRun(QPointF(piece.x, onOutput ? baselineOnWholeRow(run, line.y) : line.y),
                                     run);
        }
    }
}

} // namespace quillaby
