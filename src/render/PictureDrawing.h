#pragma once

#include "DrawingContext.h"
#include "model/Records.h"

namespace quillaby {

// Pictures in the composition. The composer takes the pictureDrawnSize of
// every picture with a decoded image (hidden ones too) in its measuring pass,
// keeps it in the composition, and calls drawPicture with it for every shown
// picture with an image in its layer loop.

struct DrawnSize
{
    int width = 0;
    int height = 0;
};

// The drawn size: the width between the margins, 720 - H - H2; the height
// from the crop area's proportions (or the picture's own), the picture's
// stretch and the composition's stretch s. The height is never negative. A
// crop area without width has no proportions and gives height 0. Both are
// held to the 16-bit range of the model's positions and sizes. A picture
// without an image has size 0 × 0.
DrawnSize pictureDrawnSize(const Picture &picture, double stretch);

// The row of the picture's top edge on the model image: V × s, halves to even.
int pictureTopRow(const Picture &picture, double stretch);

// On screen: the prepared picture (PicturePreparation.h) of the drawn size
// with its top-left corner at column H, row V × s, leaving out the pixels of
// the transparent colour. On paper: a black dash-dot-dot outline from (H, V)
// to (H + width, V + height). A picture whose box has no area (a width or a
// height of 0 or less) shows nothing.
void drawPicture(const Picture &picture, DrawnSize size, const DrawingContext &context);

} // namespace quillaby
