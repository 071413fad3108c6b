#pragma once

#include "Delivery.h"

#include <QImage>
#include <QString>

namespace quillaby {

// The numbers of these values are what project and settings files store.
enum class VideoFormat
{
    Pal = 1,     // 720 x 576, 25 frames a second
    Ntsc = 2,    // 720 x 480, 29.97 frames a second
    NtscFilm = 3 // 720 x 480, 23.976 frames a second
};
enum class AspectRatio
{
    FourThree = 1,
    SixteenNine = 2
};
enum class Background
{
    Black = 1,
    Blue = 2,
    Red = 3,
    Green = 4,
    White = 5
};
enum class AviBackground
{
    SameAsColour = 1,
    Picture = 2
};
enum class Direction
{
    Normal = 1,
    Reverse = 2
};

// The output settings saved with a project.
struct ProjectSettings
{
    VideoFormat format = VideoFormat::Pal;
    AspectRatio ratio = AspectRatio::SixteenNine;
    Background background = Background::Blue;
    AviBackground aviBackgroundMode = AviBackground::SameAsColour;
    // Kept when mode 1 is chosen, so the last picture stays available for mode 2.
    QString avibackground;
    QImage aviBackgroundImage;
    Direction direction = Direction::Normal;
    // What the project is delivered as; none for a project that never chose one, which
    // is delivered as deliveryOf (DeliveryChoices.h) says and saved as before.
    std::optional<Delivery> delivery;
};

} // namespace quillaby
