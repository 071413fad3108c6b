#pragma once

#include "ViewOverlay.h"
#include "render/SafeAreas.h"

#include <QRectF>
#include <functional>
#include <optional>

class QPainter;

namespace quillaby {

// Which framing guides are drawn.
struct GuideChoice
{
    bool actionSafe = true;
    bool titleSafe = true;
    bool centreCut = true;
};

// Outlines the chosen areas along their outermost pixels, in colours that show on
// any credits: areas are in the pixels of a picture of pictureSize, drawn at shown.
void paintSafeAreas(QPainter &painter, const SafeAreas &areas, GuideChoice choice, QSizeF pictureSize,
                    const QRectF &shown);

// View > Safe Areas over the view: the action-safe, title-safe and 4:3 centre
// outlines of the delivery's frames where they fall on the view, which shows the
// rows of one frame. Drawn when the view is painted, never into an output.
class SafeAreaGuides : public ViewOverlay
{
public:
    // The areas in model pixels from the view's top row, asked for at every paint;
    // none while the guides are off.
    using Areas = std::function<std::optional<SafeAreas>()>;

    explicit SafeAreaGuides(Areas areas);

    void paint(QPainter &painter, int top) const override;

private:
    Areas m_areas;
};

} // namespace quillaby
