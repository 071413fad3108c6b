#pragma once

#include "Delivery.h"

#include <QFlags>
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
//
// The choices of the Settings menu, which the project reader and a new
// project make as well, so that all follow one set of rules: choosing the
// value that is already set changes nothing and returns false; any real
// change returns true. Numbers from files become values through
// settingOfNumber (SettingChoices.h): one outside a setting's range changes
// nothing.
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

    bool choose(VideoFormat value);
    bool choose(AspectRatio value);
    bool choose(Background value);
    bool choose(Direction value);
    // The AVI background "same as background color" keeps the picture's path
    // and image; "picture file" is chosen only once a picture file is known.
    bool choose(AviBackground mode);
    // A newly specified picture, already decoded: it becomes the AVI background
    // and mode 2 is chosen. A change even when mode 2 was chosen already; a null
    // image is no picture, and nothing changes.
    bool specifyAviBackground(const QString &path, const QImage &image);
    // The delivery the project has already changes nothing; any other, the default one
    // included for a project that had none, becomes the project's.
    bool choose(const Delivery &value);
};

// What a change of the settings touched.
enum class SettingChange
{
    Format = 0x1,
    Ratio = 0x2,
    Background = 0x4,
    AviBackground = 0x8,
    Direction = 0x10,
    Delivery = 0x20,
};
Q_DECLARE_FLAGS(SettingChanges, SettingChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(SettingChanges)

// The settings that differ; the AVI background counts its mode, path and image.
SettingChanges changedSettings(const ProjectSettings &before, const ProjectSettings &after);

} // namespace quillaby
