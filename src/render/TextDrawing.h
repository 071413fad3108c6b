#pragma once

#include "DrawingContext.h"
#include "TextFonts.h"
#include "model/Records.h"
#include "model/TextLayout.h"

#include <memory>

namespace quillaby {

// A text mode made ready for one composition. Layout and measuring always
// use the full-size screen font; a drawing font, where there is one, only
// draws, at the positions that layout found: the page font in printer mode,
// the unhinted outlines of a composition at output resolution.
struct TextModeStyle
{
    TextMode mode;
    TextFormat format;
    std::shared_ptr<const MeasuredFont> font;
    std::shared_ptr<const MeasuredFont> drawingFont;
};

// The height of a text field's block in unstretched model rows.
int measureTextField(const TextField &field, const TextModeStyle &style);

// Draws a text field's lines: antialiased glyphs over what lies beneath,
// nothing clipped but by the target's own edges. On screen in the text mode's
// colour and font (or its outlines at an output's resolution), each piece
// where the layout starts it, as the view shows it. In
// printer mode in black and the page font, whose pieces come out wider or
// narrower than the layout measured them: each piece keeps the edge its
// alignment holds, the left edge of left-aligned text, the right edge of
// right-aligned text, the middle of centred text and both margins of a
// justified line, so that the lines break and align as the view shows them.
void drawTextField(const TextField &field, const TextModeStyle &style, const DrawingContext &context);

} // namespace quillaby
