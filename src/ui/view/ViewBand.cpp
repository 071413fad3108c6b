#include "ViewBand.h"

#include "render/BandCopy.h"
#include "render/ColourConversion.h"
#include "render/Geometry.h"

namespace quillaby {

void drawViewBand(const QImage &modelImage, int top, Colour background, QImage &target)
{
    // A band inside the model image covers the whole target; only one past its ends needs the fill.
    const bool inside = top >= 0 && static_cast<qint64>(top) + target.height() <= modelImage.height() &&
                        modelImage.width() >= target.width();
    if (!inside)
        target.fill(colourToRgb(background));
    copyBand(modelImage, top, target);
}

void ViewBandPainter::draw(const QImage &modelImage, int top, const ProjectSettings &settings,
                           bool simulationLook, QImage &target)
{
    const Colour background = backgroundColour(settings);
    if (simulationLook && settings.aviBackgroundMode == AviBackground::Picture) {
        const QImage &picture = backdrop(settings, target.size());
        // A picture that could not be decoded leaves the plain look, as in the video.
        if (!picture.isNull()) {
            copyBandKeyed(modelImage, top, background, picture, target);
            return;
        }
    }
    drawViewBand(modelImage, top, background, target);
}

const QImage &ViewBandPainter::backdrop(const ProjectSettings &settings, QSize size)
{
    const QImage &picture = settings.aviBackgroundImage;
    if (picture.cacheKey() != m_pictureKey || m_backdrop.size() != size) {
        m_pictureKey = picture.cacheKey();
        m_backdrop = stretchedBackground(picture, size.width(), size.height());
    }
    return m_backdrop;
}

} // namespace quillaby
