#include "TiledComposer.h"

#include "BandCopy.h"
#include "ColourConversion.h"
#include "Geometry.h"
#include "PageGuides.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quillaby {

namespace {

// As many rows below the lowest view position as the model image has.
constexpr int spareRows = 50;

QImage::Format formatFor(bool transparent)
{
    return transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

} // namespace

TiledComposer::TiledComposer(const CreditsModel &model, const OutputPage &page, ModelBackground background,
                             int tileRows)
    : m_model(model), m_page(page), m_transparent(background == ModelBackground::Transparent),
      m_background(backgroundColour(model.settings)), m_tileRows(std::max(1, tileRows)),
      m_keptTiles((page.height() - 1) / m_tileRows + 3), m_order(entityOrder(m_model)),
      m_styles(m_model, m_fonts, [this](const TextMode &mode) { return m_fonts.outlineFont(mode); }),
      m_extent(measureModel(m_model, m_order, m_styles, m_page.stretch())),
      m_height(m_page.compositionHeight(m_extent.height, spareRows))
{}

void TiledComposer::copyRows(int top, QImage &target)
{
    const QRgb fill = m_transparent ? QRgb{0} : colourToRgb(m_background);
    const long long bottom = static_cast<long long>(top) + target.height();
    if (top < 0 || bottom > m_height)
        target.fill(fill);
    const int first = std::max(top, 0);
    const long long last = std::min<long long>(bottom, m_height) - 1;
    if (first > last)
        return;
    for (int index = first / m_tileRows; index <= last / m_tileRows; ++index)
        copyBand(tile(index), top - index * m_tileRows, target);
}

const QImage &TiledComposer::tile(int index)
{
    auto found = m_tiles.find(index);
    if (found != m_tiles.end())
        return found->second;
    forgetFarTiles(index);
    return m_tiles.emplace(index, composeTile(index)).first->second;
}

void TiledComposer::showPageGuides(Colour colour)
{
    m_pageGuides = colour;
    m_tiles.clear();
}

QImage TiledComposer::composeTile(int index)
{
    QImage image(m_page.width(), m_tileRows, formatFor(m_transparent));
    image.fill(m_transparent ? QRgb{0} : colourToRgb(m_background));
    const int firstRow = index * m_tileRows;
    if (m_pageGuides && !image.isNull()) {
        drawScaledPageGuides(image, firstRow, m_extent.height, m_page.viewRows(), m_page.kx(), m_page.ky(),
                             *m_pageGuides);
    }
    if (m_extent.height <= 0 || image.isNull())
        return image;
    // The model rows of the tile. A picture's rows count its drawn height,
    // which holds the stretch s: below 1 the rows fall short of its true
    // bottom, so the tile looks up that much further.
    const double stretch = m_page.stretch();
    const double topRow = std::floor(firstRow / m_page.ky() * std::min(1.0, stretch)) - 1;
    const double bottomRow = std::ceil((firstRow + m_tileRows) / m_page.ky()) + 1;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(m_page.toTile(firstRow));
    const DrawingContext context{painter, false, stretch, m_background, &m_pictures, m_transparent};
    drawLayers(m_model, m_order, m_styles, context, m_extent,
               {static_cast<long long>(topRow), static_cast<long long>(bottomRow)});
    m_pictures.dropUnused();
    return image;
}

void TiledComposer::forgetFarTiles(int index)
{
    while (static_cast<int>(m_tiles.size()) >= m_keptTiles) {
        const auto farthest =
            std::max_element(m_tiles.begin(), m_tiles.end(), [index](const auto &a, const auto &b) {
                return std::abs(a.first - index) < std::abs(b.first - index);
            });
        m_tiles.erase(farthest);
    }
}

} // namespace quillaby
