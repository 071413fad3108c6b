#include "ScaledFrameAssembler.h"

#include "render/BandCopy.h"
#include "render/ColourConversion.h"
#include "render/Geometry.h"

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

// The page's columns of the frame as an image of their own: its rows are
// the frame's, so that drawing into it draws into the frame.
QImage pageColumns(QImage &frame, const OutputPage &page)
{
    uchar *first = frame.bits() + static_cast<qsizetype>(page.left()) * sizeof(QRgb);
    return QImage(first, page.width(), frame.height(), frame.bytesPerLine(), frame.format());
}

} // namespace

ScaledFrameAssembler::ScaledFrameAssembler(const CreditsModel &model, QSize frameSize,
                                           ModelBackground background)
    : m_composer(model, OutputPage(model.settings, frameSize), background),
      m_background(backgroundColour(model.settings)), m_frame(frameSize, formatFor(background))
{
    m_backdrop = backdropFor(model.settings, background, QSize(page().width(), page().height()));
    if (!m_backdrop.isNull())
        m_page = QImage(m_backdrop.size(), formatFor(background));
    m_frame.fill(background == ModelBackground::Transparent ? QRgb{0} : colourToRgb(m_background));
}

const QImage &ScaledFrameAssembler::assembleFrame(std::int32_t top)
{
    // The page is composed straight into its columns of the frame; the bars
    // beside a narrower page keep the background they were filled with.
    QImage columns = pageColumns(m_frame, page());
    if (m_backdrop.isNull()) {
        m_composer.copyRows(top, columns);
    } else {
        m_composer.copyRows(top, m_page);
        copyBandKeyed(m_page, 0, m_background, m_backdrop, columns);
    }
    return m_frame;
}

} // namespace quillaby
