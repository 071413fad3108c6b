#include "ViewBand.h"

#include "render/BandCopy.h"
#include "render/Geometry.h"
#include "render/ViewComposition.h"

namespace quillaby {

void ViewBandPainter::draw(ViewComposition &composition, int top, const ProjectSettings &settings,
                           bool simulationLook, QImage &target)
{
    if (simulationLook && settings.aviBackgroundMode == AviBackground::Picture) {
        const QImage &picture = backdrop(settings, target.size());
        // A picture that could not be decoded leaves the plain look, as in the video.
        if (!picture.isNull()) {
            if (m_plain.size() != target.size())
                m_plain = QImage(target.size(), QImage::Format_RGB32);
            m_plain.setDevicePixelRatio(target.devicePixelRatio());
            composition.drawBand(top, m_plain);
            copyBandKeyed(m_plain, 0, backgroundColour(settings), picture, target);
            return;
        }
    }
    composition.drawBand(top, target);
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
