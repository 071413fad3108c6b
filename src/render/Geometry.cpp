#include "Geometry.h"

namespace quillaby {

int viewHeight(const ProjectSettings &settings)
{
    return settings.ratio == AspectRatio::FourThree ? 576 : 480;
}

int frameHeight(const ProjectSettings &settings)
{
    return settings.format == VideoFormat::Pal ? 576 : 480;
}

double frameRate(const ProjectSettings &settings)
{
    switch (settings.format) {
    case VideoFormat::Ntsc:
        return 29.97;
    case VideoFormat::NtscFilm:
        return 23.976;
    default:
        return 25;
    }
}

double outputStretch(const ProjectSettings &settings)
{
    const bool pal = settings.format == VideoFormat::Pal;
    const bool wide = settings.ratio == AspectRatio::SixteenNine;
    if (pal && wide)
        return 1.2;
    if (pal || wide)
        return 1;
    return 5.0 / 6.0;
}

Colour backgroundColour(Background background)
{
    switch (background) {
    case Background::Black:
        return 0x00000000;
    case Background::Red:
        return 0x000000FF;
    case Background::Green:
        return 0x0000FF00;
    case Background::White:
        return 0x00FFFFFF;
    default:
        return 0x00FF0000;
    }
}

Colour backgroundColour(const ProjectSettings &settings)
{
    return backgroundColour(settings.background);
}

Colour pageGuideColour(const ProjectSettings &settings)
{
    return 0x00FFFFFF - backgroundColour(settings);
}

} // namespace quillaby
