#include "ViewComposition.h"

#include "BandCopy.h"
#include "ColourConversion.h"
#include "Composer.h"
#include "Geometry.h"

namespace quillaby {

ViewComposition::ViewComposition(const CreditsModel &model, const Composer &composer)
    : m_model(model), m_composer(composer)
{}

ViewComposition::~ViewComposition() = default;

void ViewComposition::modelComposed(bool pageGuides)
{
    m_pageGuides = pageGuides;
    m_scaled.reset();
}

TiledComposer &ViewComposition::scaled(double pixelRatio)
{
    if (!m_scaled || m_scaledRatio != pixelRatio) {
        m_scaled = std::make_unique<TiledComposer>(m_model, OutputPage::forView(m_model.settings, pixelRatio),
                                                   ModelBackground::Colour);
        if (m_pageGuides)
            m_scaled->showPageGuides(pageGuideColour(m_model.settings));
        m_scaledRatio = pixelRatio;
    }
    return *m_scaled;
}

void ViewComposition::drawBand(int position, QImage &target)
{
    const double ratio = target.devicePixelRatio();
    if (ratio == 1) {
        const QImage &modelImage = m_composer.modelImage();
        const bool inside = position >= 0 &&
                            static_cast<qint64>(position) + target.height() <= modelImage.height() &&
                            modelImage.width() >= target.width();
        if (!inside)
            target.fill(colourToRgb(backgroundColour(m_model.settings)));
        copyBand(modelImage, position, target);
        return;
    }
    TiledComposer &tiles = scaled(ratio);
    tiles.copyRows(tiles.page().frameTop(position), target);
}

} // namespace quillaby
