#include "ProjectSettings.h"

namespace quillaby {

namespace {

template <typename Setting> bool chooseValue(Setting &setting, Setting value)
{
    if (setting == value)
        return false;
    setting = value;
    return true;
}

} // namespace

bool ProjectSettings::choose(VideoFormat value)
{
    return chooseValue(format, value);
}

bool ProjectSettings::choose(AspectRatio value)
{
    return chooseValue(ratio, value);
}

bool ProjectSettings::choose(Background value)
{
    return chooseValue(background, value);
}

bool ProjectSettings::choose(Direction value)
{
    return chooseValue(direction, value);
}

bool ProjectSettings::choose(AviBackground mode)
{
    if (mode == AviBackground::Picture && avibackground.isEmpty())
        return false;
    return chooseValue(aviBackgroundMode, mode);
}

bool ProjectSettings::specifyAviBackground(const QString &path, const QImage &image)
{
    if (image.isNull())
        return false;
    avibackground = path;
    aviBackgroundImage = image;
    aviBackgroundMode = AviBackground::Picture;
    return true;
}

bool ProjectSettings::choose(const Delivery &value)
{
    if (delivery == value)
        return false;
    delivery = value;
    return true;
}

SettingChanges changedSettings(const ProjectSettings &before, const ProjectSettings &after)
{
    SettingChanges changes;
    changes.setFlag(SettingChange::Format, before.format != after.format);
    changes.setFlag(SettingChange::Ratio, before.ratio != after.ratio);
    changes.setFlag(SettingChange::Background, before.background != after.background);
    changes.setFlag(SettingChange::AviBackground, before.aviBackgroundMode != after.aviBackgroundMode ||
                                                      before.avibackground != after.avibackground ||
                                                      before.aviBackgroundImage != after.aviBackgroundImage);
    changes.setFlag(SettingChange::Direction, before.direction != after.direction);
    changes.setFlag(SettingChange::Delivery, before.delivery != after.delivery);
    return changes;
}

} // namespace quillaby
