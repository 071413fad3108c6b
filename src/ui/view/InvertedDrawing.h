#pragma once

#include <QImage>
#include <functional>

class QPainter;

namespace quillaby {

// Inverts the pixels of the image that `draw` paints, so that marks over a
// picture show on any background. The drawing is taken as a mask: a pixel
// painted by several strokes is inverted once.
void invertWhereDrawn(QImage &image, const std::function<void(QPainter &)> &draw);

} // namespace quillaby
