#pragma once

#include "model/Records.h"

#include <QImage>

namespace quillaby {

// The box a picture is prepared for: its drawn size on the model image, or
// its box on the device of an output composed at its own resolution.
struct PictureBox
{
    QSize size;
    Colour background = 0;
    // The box starts transparent instead of in the background colour, and the
    // result is Format_ARGB32_Premultiplied, for a composition with a
    // transparent background.
    bool transparent = false;
    // The transparent colour is left out of the source pixels before they
    // are scaled, and the scaling is smooth: the edges of what stays are
    // blended with what lies beneath instead of showing the source's pixels
    // as blocks. A box drawn at the drawn size keys after nearest-neighbour
    // scaling instead, as below.
    bool keyBeforeScaling = false;
};

// The picture's box exactly as it lands on the device, box.size pixels: the
// background colour, over which the source (the crop area, or the whole
// picture) is scaled into the box, mirrored with the flip flag and inverted
// with the invert flag.
//
// The crop area runs from column x1 and row y1 up to, not including, x2 and
// y2. Where it reaches beyond the picture, the box keeps the background
// colour there. A crop area given backwards (x2 < x1, y2 < y1) is taken as
// the same area mirrored on that axis. A picture with an alpha channel is
// laid over the background.
//
// With a transparent colour the source is scaled by nearest-neighbour
// sampling, so that its colours stay exact, and the result is an ARGB image
// whose pixels of the key colour (its inverse under the invert flag) are
// fully transparent and all others opaque; otherwise it is scaled smoothly
// and the result is opaque RGB32.
//
// A box without area, or one too large for memory, gives a null image.
QImage preparePicture(const Picture &picture, const PictureBox &box);

} // namespace quillaby
