/*
 * Builds each output frame by copying a band of the model image into one reused frame buffer,
 * either directly or keyed over a backdrop picture stretched to the frame. The constructor fixes
 * the fill colour, backdrop and pixel format once. Each assembleFrame call overwrites that buffer,
 * so a returned reference shows only the latest frame.
 */
#include "FrameAssembler.h"

#include "render/BandCopy.h"
#include "render/ColourConversion.h"
#include "render/Geometry.h"

namespace quillaby {

namespace {

QImage backdropFor(const ProjectSettings &settings, ModelBackground background)
{
    // A transparent composition or the colour mode gets a null backdrop, which keeps keyed()
    // false.
    if (background == ModelBackground::Transparent || settings.aviBackgroundMode != AviBackground::Picture)
        return QImage();
    return stretchedBackground(settings.aviBackgroundImage, modelWidth, frameHeight(settings));
}

bool bandInside(const QImage &modelImage, int row, int height)
{
    // Summing in long long keeps row + height from overflowing int for rows near its limit.
    return row >= 0 && static_cast<long long>(row) + height <= modelImage.height();
}

} // namespace

FrameAssembler::FrameAssembler(const ProjectSettings &settings, ModelBackground background)
    : m_background(backgroundColour(settings)),
      m_fill(background == ModelBackground::Transparent ? QRgb{0} : colourToRgb(m_background)),
      m_backdrop(backdropFor(settings, background)),
      m_frame(modelWidth, frameHeight(settings),
              background == ModelBackground::Transparent ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32)
{
    m_frame.fill(m_fill);
}

const QImage &FrameAssembler::assembleFrame(const QImage &modelImage, int row)
{
    if (keyed()) {
        copyBandKeyed(modelImage, row, m_background, m_backdrop, m_frame);
        return m_frame;
    }
    // Rows the band copy leaves out keep what the frame holds: the background.
    if (!bandInside(modelImage, row, m_frame.height()))
        m_frame.fill(m_fill);
    copyBand(modelImage, row, m_frame);
    return m_frame;
}

} // namespace quillaby
