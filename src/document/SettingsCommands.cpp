/*
 * Project-setting commands, each of which changes the model's settings and reports whether
 * anything actually changed. The plain choices all go through choose(). The AVI background
 * functions keep the picture path, its decoded image and the mode together, and decoding a file
 * goes through the picture loader. Warnings go to the prompter.
 */
#include "SettingsCommands.h"

#include "platform/PictureLoader.h"

namespace quillaby {

namespace {

// Assigns only when the value differs, so setting a value that is already there returns false and
// leaves the model as it was.
template <typename Setting> bool choose(Setting &setting, Setting value)
{
    if (setting == value)
        return false;
    setting = value;
    return true;
}

} // namespace

bool chooseVideoFormat(CreditsModel &model, VideoFormat format)
{
    return choose(model.settings.format, format);
}

bool chooseAspectRatio(CreditsModel &model, AspectRatio ratio)
{
    return choose(model.settings.ratio, ratio);
}

bool chooseBackground(CreditsModel &model, Background background)
{
    return choose(model.settings.background, background);
}

bool chooseRollDirection(CreditsModel &model, Direction direction)
{
    return choose(model.settings.direction, direction);
}

bool chooseAviBackgroundColour(CreditsModel &model)
{
    return choose(model.settings.aviBackgroundMode, AviBackground::SameAsColour);
}

bool chooseAviBackgroundPicture(CreditsModel &model)
{
    // Without a known picture path the picture mode cannot be chosen.
    if (model.settings.avibackground.isEmpty())
        return false;
    return choose(model.settings.aviBackgroundMode, AviBackground::Picture);
}

bool specifyAviBackground(CreditsModel &model, const QString &path, const QImage &image)
{
    if (image.isNull())
        return false;
    model.settings.avibackground = path;
    model.settings.aviBackgroundImage = image;
    model.settings.aviBackgroundMode = AviBackground::Picture;
    return true;
}

bool specifyAviBackgroundFile(CreditsModel &model, const QString &path, Prompter &prompter)
{
    const PictureLoadResult loaded = loadPicture(path);
    if (loaded.ok())
        return specifyAviBackground(model, path, loaded.image);
    // The result is only whether the mode changed. A failed file while the colour mode is already
    // chosen warns but returns false.
    prompter.warning(path + QStringLiteral(" is not a valid picture format."));
    return chooseAviBackgroundColour(model);
}

} // namespace quillaby
