#pragma once

#include "model/Records.h"

#include <QString>
#include <vector>

namespace quillaby {

// How a text field is broken into lines and where each piece of text goes.
// The layout only needs three measurements of the font, so it can run on any
// font (or on made-up metrics in tests); TextFonts.h measures real fonts.

class TextMetrics
{
public:
    virtual ~TextMetrics() = default;
    // The advance width of a text in whole pixels.
    virtual int width(const QString &text) const = 0;
    // L: the height of a line, the font's cell height.
    virtual int lineHeight() const = 0;
    // w: the width of one space.
    virtual int spaceWidth() const = 0;
};

// The parts of a text mode that decide the layout.
struct TextFormat
{
    Alignment alignment = Alignment::Left;
    int h = 0;
    int h2 = 0;
    double linespace = 1;

    int usableWidth() const; // A = 720 - H - H2; may be 0 or negative
};

TextFormat textFormat(const TextMode &mode);

// One piece of text and the column where its glyph cell starts.
struct PlacedPiece
{
    QString text;
    double x = 0;
};

// One line: the row where the top of its glyph cells lies, and its pieces.
// An empty row gives a line with one empty piece.
struct PlacedLine
{
    double y = 0;
    std::vector<PlacedPiece> pieces;
};

// The lines of a text placed at model row v, with the rows stretched by
// stretch (the vertical stretch s of the composition). Rows end at "|";
// rows that do not fit (and every row of justified text) wrap at spaces.
std::vector<PlacedLine> layoutText(const QString &text, const TextFormat &format, const TextMetrics &metrics,
                                   int v, double stretch);

// The height of the text block in unstretched model rows, as the composition
// counts it for the model's height. It follows its own rules: every row is
// split at spaces, justified text keeps its first-line gap, and the running
// total is rounded after every line.
int textBlockHeight(const QString &text, const TextFormat &format, const TextMetrics &metrics);

} // namespace quillaby
