#pragma once

#include "DrawingContext.h"
#include "PictureDrawing.h"
#include "TextDrawing.h"
#include "TextFonts.h"
#include "model/CreditsModel.h"
#include "model/RowSpan.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace quillaby {

// The walk over the model that every composition shares: the entities in
// the order of their list rows, the measuring pass, and the layer loop that
// draws what reaches into the rows being drawn.

// The entities of each kind in the order of their list rows, walked by every step.
struct EntityOrder
{
    std::vector<int> textFields;
    std::vector<int> pictures;
    std::vector<int> shapes;
    std::vector<int> panControls;
};

EntityOrder entityOrder(const CreditsModel &model);

// The font a text mode draws with when it is not the one its layout is
// measured with (the page font of the printer, the outlines of a composition
// at output resolution); none draws with the layout font.
using DrawingFontMaker = std::function<std::shared_ptr<const MeasuredFont>(const TextMode &)>;

// The text modes of one composition, each made ready once on first use.
class TextModeStyles
{
public:
    TextModeStyles(const CreditsModel &model, FontCache &fonts, DrawingFontMaker drawingFont = {});

    // The style of the live text mode in the slot; none for a slot without one.
    const TextModeStyle *find(int slot);

private:
    const CreditsModel &m_model;
    FontCache &m_fonts;
    DrawingFontMaker m_drawingFont;
    std::vector<std::optional<TextModeStyle>> m_styles;
};

// The rows of the drawn entities of each kind, by slot.
struct DrawnRows
{
    std::vector<RowSpan> textFields = std::vector<RowSpan>(CreditsModel::TextFieldTable::capacity + 1);
    std::vector<RowSpan> pictures = std::vector<RowSpan>(CreditsModel::PictureTable::capacity + 1);
    std::vector<RowSpan> shapes = std::vector<RowSpan>(CreditsModel::ShapeTable::capacity + 1);
};

// The drawn size of every picture with an image, by slot; 0 × 0 for the other slots.
using DrawnPictureSizes = std::vector<DrawnSize>;

// The running modelHeight and modelTop of the measuring pass, the rows of
// what is drawn, which printed pages and output tiles follow, and the drawn
// sizes of the pictures. The model itself is only read.
struct Extent
{
    int height = 0;
    int top = -1;
    // The lowest bottom edge of the drawn entities (pan controls are not drawn).
    long long drawnBottom = 0;
    DrawnRows rows;
    // The rows of every drawn entity, in the order measured.
    std::vector<RowSpan> drawnSpans;
    DrawnPictureSizes pictureSizes = DrawnPictureSizes(CreditsModel::PictureTable::capacity + 1);

    void includeBottom(long long bottom);
    void include(std::vector<RowSpan> &spans, int slot, int v, long long bottom);
};

// The measuring pass: modelHeight, modelTop and the rows of every shown
// entity; the drawn size of every picture with an image, for the stretch s.
Extent measureModel(const CreditsModel &model, const EntityOrder &order, TextModeStyles &styles,
                    double stretch);

// The model rows one drawing shows: all of them on the model image, those of
// one page on paper, those of one tile at output resolution.
struct ShownRows
{
    // Borders, pen widths and glyphs may reach a little beyond an entity's rows.
    static constexpr long long overhang = 64;

    long long top = std::numeric_limits<long long>::min() / 2;
    long long bottom = std::numeric_limits<long long>::max() / 2;

    bool reaches(const RowSpan &span) const
    {
        return span.top < bottom + overhang && span.bottom + overhang > top;
    }
};

// The layer loop: back to front; within a layer the shapes, then the
// pictures, then the texts, each kind in the order of its list rows. Only the
// entities that reach into the shown rows are drawn, as the measuring pass
// found them.
void drawLayers(const CreditsModel &model, const EntityOrder &order, TextModeStyles &styles,
                const DrawingContext &context, const Extent &extent, ShownRows shown = {});

} // namespace quillaby
