#pragma once

#include "EnumTable.h"
#include "ProjectSettings.h"

#include <QString>
#include <optional>
#include <span>

namespace quillaby {

// One value of a project setting: the caption of its Settings menu item and
// the name that the history of changes calls it by.
template <typename Setting> struct SettingChoice
{
    Setting value;
    const char *caption;
    const char *name;
};

// The values of each setting in menu order (VideoFormat, AspectRatio,
// Background, AviBackground, Direction).
template <typename Setting> std::span<const SettingChoice<Setting>> settingChoices();

template <> std::span<const SettingChoice<VideoFormat>> settingChoices<VideoFormat>();
template <> std::span<const SettingChoice<AspectRatio>> settingChoices<AspectRatio>();
template <> std::span<const SettingChoice<Background>> settingChoices<Background>();
template <> std::span<const SettingChoice<AviBackground>> settingChoices<AviBackground>();
template <> std::span<const SettingChoice<Direction>> settingChoices<Direction>();

// The value a file stores as that number; none when the setting has no such value.
template <typename Setting> std::optional<Setting> settingOfNumber(int number)
{
    return valueOfNumber(settingChoices<Setting>(), number);
}

template <typename Setting> QString settingName(Setting value)
{
    return textOf(settingChoices<Setting>(), &SettingChoice<Setting>::name, value);
}

} // namespace quillaby
