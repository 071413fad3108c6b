#include "SettingChoices.h"

#include <array>

namespace quillaby {

namespace {

using FormatChoice = SettingChoice<VideoFormat>;
using RatioChoice = SettingChoice<AspectRatio>;
using ColourChoice = SettingChoice<Background>;
using AviModeChoice = SettingChoice<AviBackground>;
using DirectionChoice = SettingChoice<Direction>;

constexpr std::array formats{
    FormatChoice{VideoFormat::Pal, "&1 PAL DVD (720 x 576, 25 fps)", "PAL"},
    FormatChoice{VideoFormat::Ntsc, "&2 NTSC DVD (720 x 480, 29.97 fps)", "NTSC"},
    FormatChoice{VideoFormat::NtscFilm, "&3 NTSC DVD film rate (720 x 480, 23.976 fps)", "NTSC Film"},
};
constexpr std::array ratios{RatioChoice{AspectRatio::FourThree, "&1 original (4:3)", "4:3"},
                            RatioChoice{AspectRatio::SixteenNine, "&2 widescreen (16:9)", "16:9"}};
constexpr std::array colours{
    ColourChoice{Background::Black, "&1 black", "Black"},
    ColourChoice{Background::Blue, "&2 blue", "Blue"},
    ColourChoice{Background::Red, "&3 red", "Red"},
    ColourChoice{Background::Green, "&4 green", "Green"},
    ColourChoice{Background::White, "&5 white", "White"},
};
constexpr std::array aviModes{
    AviModeChoice{AviBackground::SameAsColour, "&1 same as background color", "Color"},
    AviModeChoice{AviBackground::Picture, "&2 <picture file>", "Picture"}};
constexpr std::array directions{DirectionChoice{Direction::Normal, "&1 normal", "Normal"},
                                DirectionChoice{Direction::Reverse, "&2 reverse", "Reverse"}};

} // namespace

template <> std::span<const FormatChoice> settingChoices<VideoFormat>()
{
    return formats;
}

template <> std::span<const RatioChoice> settingChoices<AspectRatio>()
{
    return ratios;
}

template <> std::span<const ColourChoice> settingChoices<Background>()
{
    return colours;
}

template <> std::span<const AviModeChoice> settingChoices<AviBackground>()
{
    return aviModes;
}

template <> std::span<const DirectionChoice> settingChoices<Direction>()
{
    return directions;
}

} // namespace quillaby
