#include "Composer.h"

#include "ColourConversion.h"

#include "Geometry.h"
#include "ModelLayers.h"
#include "PageGuides.h"
#include "model/Rounding.h"

#include <QPagedPaintDevice>
#include <algorithm>

namespace quillaby {

namespace {

// Rows below the lowest view position, so that a band always lies inside the image.
constexpr int spareRows = 50;
constexpr double pageUnitsAcross = 1440;
constexpr double printerFontScale = 0.55;

int modelImageHeight(int modelHeight, int viewHeight, double stretch)
{
    const double rows = roundHalfToEven(stretch * (spareRows + viewHeight + modelHeight));
    return rows >= 1 ? static_cast<int>(rows) : 1;
}

// The page font of each text mode in printer mode; none on screen.
DrawingFontMaker pageFonts(QPaintDevice *page)
{
    if (!page)
        return {};
    return [page](const TextMode &mode) {
        return std::make_shared<const MeasuredFont>(pageFont(mode, printerFontScale, *page, pageUnitsAcross),
                                                    page);
    };
}

// Page rows are model rows; the pages follow each other down the model.
int pageCount(long long drawnBottom, int pageUnitsDown)
{
    const long long pages = (drawnBottom + pageUnitsDown - 1) / pageUnitsDown;
    return static_cast<int>(std::max<long long>(pages, 1));
}

} // namespace

// One run of compose: the order and the text styles it walks with.
class Composer::Pass
{
public:
    // page: the printer page in printer mode, null on screen.
    Pass(Composer &composer, double stretch, QPaintDevice *page, bool transparent)
        : m_composer(composer), m_model(composer.m_model), m_order(entityOrder(m_model)),
          m_styles(m_model, composer.m_fonts, pageFonts(page)), m_stretch(stretch),
          m_background(backgroundColour(m_model.settings)), m_transparent(transparent)
    {}

    const Extent &measure()
    {
        m_extent = measureModel(m_model, m_order, m_styles, m_stretch);
        return m_extent;
    }

    // Sizing, clearing and page guides of the model image; clearing of the scratch image.
    void prepareScreen(const CompositionResult &result, bool pageGuides)
    {
        ReusableImage &image = m_composer.m_modelImage;
        const int height = result.modelHeight > 0
                               ? modelImageHeight(result.modelHeight, result.viewHeight, m_stretch)
                               : image.image().height();
        image.resize(height, m_transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        QImage &modelImage = image.image();
        modelImage.fill(m_transparent ? QRgb{0} : colourToRgb(m_background));
        m_composer.m_scratchImage.fill(colourToRgb(m_background));
        if (pageGuides) {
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
        drawLayers(m_model, m_order, m_styles, context, m_extent);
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
            drawLayers(m_model, m_order, m_styles, context, m_extent, {top, top + pageUnitsDown});
        }
        return painter.end() ? pages : 0;
    }

private:
    Composer &m_composer;
    const CreditsModel &m_model;
    EntityOrder m_order;
    TextModeStyles m_styles;
    double m_stretch;
    Colour m_background;
    bool m_transparent;
    Extent m_extent;
};

Composer::Composer(const CreditsModel &model)
    : m_model(model), m_modelImage(modelWidth, spareRows + viewHeight(model.settings)),
      m_scratchImage(1, 1, QImage::Format_RGB32)
{
    m_modelImage.image().fill(Qt::black);
    m_scratchImage.fill(Qt::black);
}

CompositionResult Composer::compose(const ComposeOptions &options)
{
    const bool onPages = options.target == ComposeTarget::Pages;
    Pass pass(*this, options.stretch, onPages ? options.pages : nullptr,
              !onPages && options.background == ModelBackground::Transparent);
    const Extent &extent = pass.measure();

    CompositionResult result;
    result.viewHeight = viewHeight(m_model.settings);
    result.modelHeight = extent.height;
    result.modelTop = extent.top;
    result.scrollMaximum = result.modelHeight + 1;
    result.outputsEnabled = result.modelHeight > 0;
    result.pictureSizes = extent.pictureSizes;
    result.rows = extent.rows;
    result.contentRows = extent.drawnSpans;

    if (!onPages)
        pass.prepareScreen(result, options.pageGuides);
    if (result.outputsEnabled) {
        if (!onPages)
            pass.drawOnModelImage();
        else if (options.pages) {
            result.printerPages = pass.drawOnPages(*options.pages);
            result.printerPageFailed = result.printerPages == 0;
        }
    }
    m_result = result;
    return result;
}

} // namespace quillaby
