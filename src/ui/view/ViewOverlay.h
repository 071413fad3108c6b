#pragma once

class QPainter;

namespace quillaby {

// Something drawn over a view's band when the view is painted, never into the
// model image, a frame or any other output (the selection outline; guides and
// safe areas of a preview may follow). The painter works in model pixels:
// column x and model row y of the band's top row `top` are at (x, y - top),
// whatever the device pixel ratio of the screen.
class ViewOverlay
{
public:
    virtual ~ViewOverlay() = default;

    virtual void paint(QPainter &painter, int top) const = 0;
};

} // namespace quillaby
