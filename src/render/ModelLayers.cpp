#include "ModelLayers.h"

#include "PictureDrawing.h"
#include "ShapeDrawing.h"
#include "model/ModelPage.h"
#include "model/RowOrder.h"

#include <algorithm>
#include <array>

namespace quillaby {

namespace {

constexpr std::array layersBackToFront{Layer::Back, Layer::Middle, Layer::Front};

} // namespace

EntityOrder entityOrder(const CreditsModel &model)
{
    return {orderedSlots(model, EntityKind::TextField), orderedSlots(model, EntityKind::Picture),
            orderedSlots(model, EntityKind::Shape), orderedSlots(model, EntityKind::PanControl)};
}

TextModeStyles::TextModeStyles(const CreditsModel &model, FontCache &fonts, DrawingFontMaker drawingFont)
    : m_model(model), m_fonts(fonts), m_drawingFont(std::move(drawingFont)),
      m_styles(CreditsModel::TextModeTable::capacity + 1)
{}

const TextModeStyle *TextModeStyles::find(int slot)
{
    if (!m_model.textModes.isLive(slot))
        return nullptr;
    std::optional<TextModeStyle> &style = m_styles[slot];
    if (!style) {
        const TextMode &mode = m_model.textModes[slot];
        style = TextModeStyle{mode, textFormat(mode), m_fonts.screenFont(mode),
                              m_drawingFont ? m_drawingFont(mode) : nullptr};
    }
    return &*style;
}

void Extent::includeBottom(long long bottom)
{
    height = static_cast<int>(std::clamp<long long>(bottom, height, largestModelHeight));
}

void Extent::include(std::vector<RowSpan> &spans, int slot, int v, long long bottom)
{
    spans[static_cast<std::size_t>(slot)] = {v, bottom};
    drawnSpans.push_back({v, bottom});
    drawnBottom = std::max(drawnBottom, bottom);
    if (top == -1 || v < top)
        top = v;
    includeBottom(bottom);
}

Extent measureModel(const CreditsModel &model, const EntityOrder &order, TextModeStyles &styles,
                    double stretch)
{
    Extent result;
    for (int slot : order.textFields) {
        const TextField &field = model.textFields[slot];
        const TextModeStyle *style = field.hide ? nullptr : styles.find(field.textmode);
        if (style)
            result.include(result.rows.textFields, slot, field.v,
                           field.v + static_cast<long long>(measureTextField(field, *style)));
    }
    for (int slot : order.pictures) {
        const Picture &picture = model.pictures[slot];
        if (!picture.hasImage())
            continue;
        const DrawnSize size = pictureDrawnSize(picture, stretch);
        result.pictureSizes[static_cast<std::size_t>(slot)] = size;
        if (!picture.hide)
            result.include(result.rows.pictures, slot, picture.v,
                           picture.v + static_cast<long long>(size.height));
    }
    for (int slot : order.shapes) {
        const Shape &shape = model.shapes[slot];
        if (!shape.hide)
            result.include(result.rows.shapes, slot, shape.v, shape.v + static_cast<long long>(shape.height));
    }
    for (int slot : order.panControls) {
        const PanControl &pan = model.panControls[slot];
        if (!pan.hide)
            result.includeBottom(pan.v);
    }
    return result;
}

void drawLayers(const CreditsModel &model, const EntityOrder &order, TextModeStyles &styles,
                const DrawingContext &context, const Extent &extent, ShownRows shown)
{
    const DrawnRows &rows = extent.rows;
    const auto onShownRows = [&shown](const std::vector<RowSpan> &spans, int slot) {
        return shown.reaches(spans[static_cast<std::size_t>(slot)]);
    };
    for (Layer layer : layersBackToFront) {
        for (int slot : order.shapes) {
            const Shape &shape = model.shapes[slot];
            if (!shape.hide && shape.layer == layer && onShownRows(rows.shapes, slot))
                drawShape(shape, context);
        }
        for (int slot : order.pictures) {
            const Picture &picture = model.pictures[slot];
            if (!picture.hide && picture.hasImage() && picture.layer == layer &&
                onShownRows(rows.pictures, slot))
                drawPicture(picture, extent.pictureSizes[static_cast<std::size_t>(slot)], context);
        }
        for (int slot : order.textFields) {
            const TextField &field = model.textFields[slot];
            const TextModeStyle *style = field.hide ? nullptr : styles.find(field.textmode);
            if (style && style->mode.layer == layer && onShownRows(rows.textFields, slot))
                drawTextField(field, *style, context);
        }
    }
}

} // namespace quillaby
