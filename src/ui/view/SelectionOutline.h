#pragma once

#include "ViewOverlay.h"

#include <QRect>
#include <functional>
#include <vector>

namespace quillaby {

// The outline of the selected entity over the view: a dashed frame, black
// and white so that it shows on any background, just outside each area of
// the entity (a line for a pan control). Drawn when the view is painted,
// never into the model image or an output.
class SelectionOutline : public ViewOverlay
{
public:
    // The areas to outline, in model pixels, asked for at every paint.
    using Areas = std::function<std::vector<QRect>()>;

    explicit SelectionOutline(Areas areas);

    void paint(QPainter &painter, int top) const override;

private:
    Areas m_areas;
};

} // namespace quillaby
