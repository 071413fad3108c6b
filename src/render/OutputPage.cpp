#include "OutputPage.h"

#include "Geometry.h"
#include "model/Rounding.h"

#include <algorithm>
#include <cmath>

namespace quillaby {

namespace {

// The page's width for a frame height: the aspect ratio's width over its height.
int pageWidth(const ProjectSettings &settings, int height)
{
    const bool wide = settings.ratio == AspectRatio::SixteenNine;
    return static_cast<int>(std::lround(height * (wide ? 16.0 / 9.0 : 4.0 / 3.0)));
}

} // namespace

OutputPage::OutputPage(const ProjectSettings &settings, QSize frameSize)
    : m_frameSize(frameSize), m_width(std::min(frameSize.width(), pageWidth(settings, frameSize.height()))),
      m_viewHeight(viewHeight(settings)), m_stretch(outputStretch(settings))
{
    m_left = (frameSize.width() - m_width) / 2;
    m_kx = static_cast<double>(m_width) / modelWidth;
    m_ky = static_cast<double>(frameSize.height()) / m_viewHeight;
}

OutputPage OutputPage::forView(const ProjectSettings &settings, double pixelRatio)
{
    OutputPage page;
    page.m_viewHeight = viewHeight(settings);
    page.m_frameSize = QSize(static_cast<int>(std::lround(modelWidth * pixelRatio)),
                             static_cast<int>(std::lround(page.m_viewHeight * pixelRatio)));
    page.m_width = page.m_frameSize.width();
    page.m_kx = static_cast<double>(page.m_width) / modelWidth;
    page.m_ky = static_cast<double>(page.m_frameSize.height()) / page.m_viewHeight;
    page.m_stretch = 1;
    return page;
}

int OutputPage::frameTop(int position) const
{
    return static_cast<int>(std::floor(position * m_ky + 0.5));
}

int OutputPage::compositionHeight(int modelHeight, int spareRows) const
{
    const double rows = roundHalfToEven(m_ky * (spareRows + m_viewHeight + modelHeight));
    return static_cast<int>(std::max(1.0, rows));
}

QTransform OutputPage::toTile(int firstRow) const
{
    return QTransform(m_kx, 0, 0, m_ky / m_stretch, 0, -firstRow);
}

} // namespace quillaby
