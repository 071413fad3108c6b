#include "SettingsCommands.h"

#include "platform/PictureLoader.h"

namespace quillaby {

namespace {

bool choose(int &setting, int value, int first, int last)
{
    if (value < first || value > last || setting == value)
        return false;
    setting = value;
    return true;
}

} // namespace

bool chooseVideoFormat(CreditsModel &model, int format)
{
    return choose(model.settings.format, format, FormatPal, FormatNtscFilm);
}

bool chooseAspectRatio(CreditsModel &model, int ratio)
{
    return choose(model.settings.ratio, ratio, Ratio4x3, Ratio16x9);
}

bool chooseBackground(CreditsModel &model, int background)
{
    return choose(model.settings.background, background, BackgroundBlack, BackgroundWhite);
}

bool chooseRollDirection(CreditsModel &model, int direction)
{
    return choose(model.settings.direction, direction, DirectionNormal, DirectionReverse);
}

bool chooseAviBackgroundColour(CreditsModel &model)
{
    return choose(model.settings.aviBackgroundMode, AviBackgroundSameAsColour, AviBackgroundSameAsColour,
                  AviBackgroundPicture);
}

bool chooseAviBackgroundPicture(CreditsModel &model)
{
    if (model.settings.avibackground.isEmpty())
        return false;
    return choose(model.settings.aviBackgroundMode, AviBackgroundPicture, AviBackgroundSameAsColour,
                  AviBackgroundPicture);
}

bool specifyAviBackground(CreditsModel &model, const QString &path, const QImage &image)
{
    if (image.isNull())
        return false;
    model.settings.avibackground = path;
    model.settings.aviBackgroundImage = image;
    model.settings.aviBackgroundMode = AviBackgroundPicture;
    return true;
}

bool specifyAviBackgroundFile(CreditsModel &model, const QString &path, Prompter &prompter)
{
    const PictureLoadResult loaded = loadPicture(path);
    if (loaded.ok())
        return specifyAviBackground(model, path, loaded.image);
    prompter.warning(path + QStringLiteral(" is not a valid picture format."));
    return chooseAviBackgroundColour(model);
}

} // namespace quillaby
