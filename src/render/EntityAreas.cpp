#include "EntityAreas.h"

#include "Composer.h"
#include "model/CreditsModel.h"
#include "model/RowOrder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace quillaby {

namespace {

// Columns left to right and the rows of a span, kept within what a rectangle can hold.
QRect spanArea(int left, int right, const RowSpan &span)
{
    const long long bottom =
        std::clamp<long long>(span.bottom, span.top, std::numeric_limits<int>::max() / 2);
    return QRect(std::min(left, right), span.top, std::abs(right - left),
                 static_cast<int>(bottom - span.top));
}

// The span the composition measured for a slot it drew.
const RowSpan &spanOf(const std::vector<RowSpan> &spans, int slot)
{
    return spans.at(static_cast<std::size_t>(slot));
}

void addTextField(std::vector<QRect> &areas, const CreditsModel &model, const CompositionResult &composition,
                  int slot)
{
    const TextField &field = model.textFields[slot];
    if (field.hide || !model.textModes.isLive(field.textmode))
        return;
    const TextMode &mode = model.textModes[field.textmode];
    areas.push_back(spanArea(mode.h, modelWidth - mode.h2, spanOf(composition.rows.textFields, slot)));
}

} // namespace

std::vector<QRect> entityAreas(const CreditsModel &model, const CompositionResult &composition,
                               EntityKind kind, int slot)
{
    std::vector<QRect> areas;
    if (!model.isLive(kind, slot))
        return areas;
    switch (kind) {
    case EntityKind::TextMode:
        for (int field : orderedSlots(model, EntityKind::TextField)) {
            if (model.textFields[field].textmode == slot)
                addTextField(areas, model, composition, field);
        }
        break;
    case EntityKind::TextField:
        addTextField(areas, model, composition, slot);
        break;
    case EntityKind::Picture: {
        const Picture &picture = model.pictures[slot];
        if (!picture.hide && picture.hasImage()) {
            areas.push_back(spanArea(picture.h, picture.h + composition.pictureSize(slot).width,
                                     spanOf(composition.rows.pictures, slot)));
        }
        break;
    }
    case EntityKind::Shape: {
        const Shape &shape = model.shapes[slot];
        if (!shape.hide)
            areas.push_back(spanArea(shape.h, shape.h + shape.width, spanOf(composition.rows.shapes, slot)));
        break;
    }
    case EntityKind::PanControl: {
        const PanControl &pan = model.panControls[slot];
        if (!pan.hide && pan.v >= 0)
            areas.push_back(QRect(0, pan.v, modelWidth, 0));
        break;
    }
    }
    return areas;
}

} // namespace quillaby
