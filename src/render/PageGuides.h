#pragma once

#include "model/Records.h"

#include <QImage>

namespace quillaby {

// The dotted lines that mark each screenful of the editing view: one across
// the whole width at every row k × viewHeight × stretch (halves to even) for
// k = 1, 2, ... while k × viewHeight ≤ modelHeight + viewHeight. Dots are
// 3 pixels on, 3 off from column 0; the pixels between them are left alone.
void drawPageGuides(QImage &modelImage, int modelHeight, int viewHeight, double stretch, Colour colour);

// The same guides on a tile of a composition at kx device pixels per model
// column and ky per model row, the tile's first row being composition row
// firstRow: rows from k × viewHeight × ky (halves to even), ky rounded rows
// thick (at least one), dots 3 × kx on and off. At kx 1 and ky s on a tile
// from row 0 they are those of drawPageGuides.
void drawScaledPageGuides(QImage &tile, int firstRow, int modelHeight, int viewHeight, double kx, double ky,
                          Colour colour);

} // namespace quillaby
