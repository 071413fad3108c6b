#include "ScaledFrameAssembler.h"

#include "render/BandCopy.h"
#include "render/ColourConversion.h"
#include "render/Geometry.h"

#include <QPainter>

namespace quillaby {

namespace {

QImage::Format formatFor(ModelBackground background)
{
    return background == ModelBackground::Transparent ? QImage::Format_ARGB32_Premultiplied
                                                      : QImage::Format_RGB32;
}

QImage backdropFor(const ProjectSettings &settings, ModelBackground background, QSize pageSize)
{
    if (background == ModelBackground::Transparent || settings.aviBackgroundMode != AviBackground::Picture)
        return QImage();
    return stretchedBackground(settings.aviBackgroundImage, pageSize.width(), pageSize.height());
}

} // namespace

ScaledFrameAssembler::ScaledFrameAssembler(const CreditsModel &model, QSize frameSize,
                                           ModelBackground background)
    : m_composer(model, OutputPage(model.settings, frameSize), background),
      m_background(backgroundColour(model.settings)),
      m_page(m_composer.page().width(), m_composer.page().height(), formatFor(background)),
      m_frame(frameSize, formatFor(background))
{
    m_backdrop = backdropFor(model.settings, background, m_page.size());
    if (!m_backdrop.isNull())
        m_keyed = QImage(m_page.size(), QImage::Format_RGB32);
    m_frame.fill(background == ModelBackground::Transparent ? QRgb{0} : colourToRgb(m_background));
}

const QImage &ScaledFrameAssembler::assembleFrame(std::int32_t position)
{
    // A page as wide as the frame, with nothing laid under it, is the frame.
    const bool whole = m_backdrop.isNull() && page().width() == m_frame.width();
    m_composer.copyRows(page().frameTop(position), whole ? m_frame : m_page);
    if (whole)
        return m_frame;
    if (!m_backdrop.isNull())
        copyBandKeyed(m_page, 0, m_background, m_backdrop, m_keyed);
    // The bars beside a narrower page keep the background they were filled with.
    QPainter painter(&m_frame);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(page().left(), 0, m_backdrop.isNull() ? m_page : m_keyed);
    return m_frame;
}

} // namespace quillaby
