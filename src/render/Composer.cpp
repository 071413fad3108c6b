#include "Composer.h"

#include "ColourConversion.h"

#include "Geometry.h"
#include "PageGuides.h"
#include "PictureDrawing.h"
#include "ShapeDrawing.h"
#include "TextDrawing.h"
#include "model/Rounding.h"
#include "model/RowOrder.h"

#include <QPagedPaintDevice>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace quillaby {

namespace {

// Rows below the lowest view position, so that a band always lies inside the image.
constexpr int spareRows = 50;
constexpr double pageUnitsAcross = 1440;
constexpr double printerFontScale = 0.55;
constexpr std::array<int, 3> layersBackToFront{LayerBack, LayerMiddle, LayerFront};

// The entities of each kind in the order of their list rows, walked by every step.
struct EntityOrder
{
    std::vector<int> textFields;
    std::vector<int> pictures;
    std::vector<int> shapes;
    std::vector<int> panControls;
};

EntityOrder entityOrder(const CreditsModel &model)
{
    return {orderedSlots(model, EntityKind::TextField), orderedSlots(model, EntityKind::Picture),
            orderedSlots(model, EntityKind::Shape), orderedSlots(model, EntityKind::PanControl)};
}

// The text modes of one composition, each made ready once on first use.
class TextModeStyles
{
public:
    // page: the printer page in printer mode, null on screen.
    TextModeStyles(const CreditsModel &model, FontCache &fonts, QPaintDevice *page)
        : m_model(model), m_fonts(fonts), m_page(page), m_styles(CreditsModel::TextModeTable::capacity + 1)
    {}

    // The style of the live text mode in the slot; none for a slot without one.
    const TextModeStyle *find(int slot)
    {
        if (!m_model.textModes.isLive(slot))
            return nullptr;
        std::optional<TextModeStyle> &style = m_styles[slot];
        if (!style)
            style = makeStyle(m_model.textModes[slot]);
        return &*style;
    }

private:
    TextModeStyle makeStyle(const TextMode &mode)
    {
        TextModeStyle style{mode, textFormat(mode), m_fonts.screenFont(mode), nullptr};
        if (m_page) {
            style.pageFont = std::make_shared<const MeasuredFont>(
                pageFont(mode, printerFontScale, *m_page, pageUnitsAcross), m_page);
        }
        return style;
    }

    const CreditsModel &m_model;
    FontCache &m_fonts;
    QPaintDevice *m_page;
    std::vector<std::optional<TextModeStyle>> m_styles;
};

// The model rows an entity covers: from its V to just above bottom.
struct RowSpan
{
    int top = 0;
    long long bottom = 0;
};

// The rows of the drawn entities of each kind, by slot.
struct DrawnRows
{
    std::vector<RowSpan> textFields = std::vector<RowSpan>(CreditsModel::TextFieldTable::capacity + 1);
    std::vector<RowSpan> pictures = std::vector<RowSpan>(CreditsModel::PictureTable::capacity + 1);
    std::vector<RowSpan> shapes = std::vector<RowSpan>(CreditsModel::ShapeTable::capacity + 1);
};

// The running modelHeight and modelTop of the measuring pass, and the rows of
// what is drawn, which the printed pages follow.
struct Extent
{
    int height = 0;
    int top = -1;
    // The lowest bottom edge of the drawn entities (pan controls are not drawn).
    long long drawnBottom = 0;
    DrawnRows rows;

    void includeBottom(long long bottom)
    {
        height = static_cast<int>(std::clamp<long long>(bottom, height, Composer::largestModelHeight));
    }
    void include(std::vector<RowSpan> &spans, int slot, int v, long long bottom)
    {
        spans[static_cast<std::size_t>(slot)] = {v, bottom};
        drawnBottom = std::max(drawnBottom, bottom);
        if (top == -1 || v < top)
            top = v;
        includeBottom(bottom);
    }
};

Extent measure(CreditsModel &model, const EntityOrder &order, TextModeStyles &styles, double stretch)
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
        Picture &picture = model.pictures[slot];
        if (!picture.hasImage())
            continue;
        computeDrawnSize(picture, stretch);
        if (!picture.hide)
            result.include(result.rows.pictures, slot, picture.v,
                           picture.v + static_cast<long long>(picture.drawHeight));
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

int modelImageHeight(int modelHeight, int viewHeight, double stretch)
{
    const double rows = roundHalfToEven(stretch * (spareRows + viewHeight + modelHeight));
    return rows >= 1 ? static_cast<int>(rows) : 1;
}

// The model rows one drawing shows: all of them on screen, those of one page on paper.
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

void drawLayers(const CreditsModel &model, const EntityOrder &order, TextModeStyles &styles,
                const DrawingContext &context, const DrawnRows &rows, ShownRows shown = {})
{
    const auto onShownRows = [&shown](const std::vector<RowSpan> &spans, int slot) {
        return shown.reaches(spans[static_cast<std::size_t>(slot)]);
    };
    for (int layer : layersBackToFront) {
        for (int slot : order.shapes) {
            const Shape &shape = model.shapes[slot];
            if (!shape.hide && shape.layer == layer && onShownRows(rows.shapes, slot))
                drawShape(shape, context);
        }
        for (int slot : order.pictures) {
            const Picture &picture = model.pictures[slot];
            if (!picture.hide && picture.hasImage() && picture.layer == layer &&
                onShownRows(rows.pictures, slot))
                drawPicture(picture, context);
        }
        for (int slot : order.textFields) {
            const TextField &field = model.textFields[slot];
            const TextModeStyle *style = field.hide ? nullptr : styles.find(field.textmode);
            if (style && style->mode.layer == layer && onShownRows(rows.textFields, slot))
                drawTextField(field, *style, context);
        }
    }
}

// Page rows are model rows; the pages follow each other down the model.
int pageCount(long long drawnBottom, int pageUnitsDown)
{
    const long long pages = (drawnBottom + pageUnitsDown - 1) / pageUnitsDown;
    return static_cast<int>(std::max<long long>(pages, 1));
}

} // namespace

// One run of DrawContents: the order and the text styles it walks with.
class Composer::Pass
{
public:
    // page: the printer page in printer mode, null on screen.
    Pass(Composer &composer, double stretch, QPaintDevice *page, bool transparent)
        : m_composer(composer), m_model(composer.m_model), m_order(entityOrder(m_model)),
          m_styles(m_model, composer.m_fonts, page), m_stretch(stretch),
          m_background(backgroundColour(m_model.settings)), m_transparent(transparent)
    {}

    const Extent &measure()
    {
        m_extent = quillaby::measure(m_model, m_order, m_styles, m_stretch);
        return m_extent;
    }

    // Sizing, clearing and page guides of the model image; clearing of the scratch image.
    void prepareScreen(const CompositionResult &result, bool pageFlag)
    {
        ReusableImage &image = m_composer.m_modelImage;
        const int height = result.modelHeight > 0
                               ? modelImageHeight(result.modelHeight, result.viewHeight, m_stretch)
                               : image.image().height();
        image.resize(height, m_transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        QImage &modelImage = image.image();
        modelImage.fill(m_transparent ? QRgb{0} : colourToRgb(m_background));
        m_composer.m_scratchImage.fill(colourToRgb(m_background));
        if (pageFlag) {
            drawPageGuides(modelImage, result.modelHeight, result.viewHeight, m_stretch,
                           pageGuideColour(m_model.settings));
        }
    }

    void drawOnModelImage()
    {
        QPainter painter(&m_composer.m_modelImage.image());
        painter.setRenderHint(QPainter::TextAntialiasing);
        const DrawingContext context{painter,      false, m_stretch, m_background, &m_composer.m_pictures,
                                     m_transparent};
        drawLayers(m_model, m_order, m_styles, context, m_extent.rows);
        m_composer.m_pictures.dropUnused();
    }

    // Draws the pages one below the other: a device with pages (a printer, a
    // PDF file) gets as many as the drawn entities reach down, each page
    // going on where the one before ended, at the same scale; an entity that
    // crosses a page boundary is drawn on both, cut at the page edge. Any
    // other device (an image) gets the first page. The number of pages drawn;
    // 0 when the device cannot be drawn on.
    int drawOnPages(QPaintDevice &device)
    {
        QPainter painter;
        if (device.width() <= 0 || device.height() <= 0 || !painter.begin(&device))
            return 0;
        painter.setRenderHint(QPainter::TextAntialiasing);
        const int pageUnitsDown = std::max(
            1, static_cast<int>(roundHalfToEven(pageUnitsAcross * device.height() / device.width())));
        auto *paged = dynamic_cast<QPagedPaintDevice *>(&device);
        const int pages = paged ? pageCount(m_extent.drawnBottom, pageUnitsDown) : 1;
        const DrawingContext context{painter, true, m_stretch, m_background, nullptr};
        for (int page = 0; page < pages; ++page) {
            if (page > 0 && !paged->newPage())
                return 0;
            const int top = page * pageUnitsDown;
            painter.setWindow(0, top, static_cast<int>(pageUnitsAcross), pageUnitsDown);
            painter.setClipRect(0, top, static_cast<int>(pageUnitsAcross), pageUnitsDown);
            drawLayers(m_model, m_order, m_styles, context, m_extent.rows, {top, top + pageUnitsDown});
        }
        return painter.end() ? pages : 0;
    }

private:
    Composer &m_composer;
    CreditsModel &m_model;
    EntityOrder m_order;
    TextModeStyles m_styles;
    double m_stretch;
    Colour m_background;
    bool m_transparent;
    Extent m_extent;
};

Composer::Composer(CreditsModel &model)
    : m_model(model), m_modelImage(ModelWidth, spareRows + ViewHeight(model.settings)),
      m_scratchImage(1, 1, QImage::Format_RGB32)
{
    m_modelImage.image().fill(Qt::black);
    m_scratchImage.fill(Qt::black);
}

CompositionResult Composer::DrawContents(bool printerFlag, bool pageFlag, double vStretchValue,
                                         ModelBackground background)
{
    Pass pass(*this, vStretchValue, printerFlag ? m_printerPage : nullptr,
              !printerFlag && background == ModelBackground::Transparent);
    const Extent &extent = pass.measure();

    CompositionResult result;
    result.viewHeight = ViewHeight(m_model.settings);
    result.modelHeight = extent.height;
    result.modelTop = extent.top;
    result.scrollMaximum = result.modelHeight + 1;
    result.outputsEnabled = result.modelHeight > 0;

    if (!printerFlag)
        pass.prepareScreen(result, pageFlag);
    if (result.outputsEnabled) {
        if (!printerFlag)
            pass.drawOnModelImage();
        else if (m_printerPage) {
            result.printerPages = pass.drawOnPages(*m_printerPage);
            result.printerPageFailed = result.printerPages == 0;
        }
    }
    m_result = result;
    return result;
}

} // namespace quillaby
