#pragma once

#include "model/CreditsModel.h"
#include "model/Prompter.h"

#include <QImage>
#include <QString>

namespace quillaby {

// The Settings menu commands on the model. The menu, the project reader and
// the new-project reset all go through these, so that they follow one set of
// rules: choosing the value that is already set changes nothing and returns
// false; any real change returns true. Numbers from files become values
// through settingOfNumber (model/SettingChoices.h): one outside a setting's
// range changes nothing. Redrawing, and the step in the project's history,
// are the caller's job.

bool chooseVideoFormat(CreditsModel &model, VideoFormat format);
bool chooseAspectRatio(CreditsModel &model, AspectRatio ratio);
bool chooseBackground(CreditsModel &model, Background background);
bool chooseRollDirection(CreditsModel &model, Direction direction);
// AVI background "same as background color": the picture path and image stay.
bool chooseAviBackgroundColour(CreditsModel &model);
// AVI background "picture file": only once a picture file is known.
bool chooseAviBackgroundPicture(CreditsModel &model);
// A newly specified picture: it becomes the AVI background and mode 2 is chosen.
// A change even when mode 2 was chosen already. A null
// image is no picture: nothing changes and the result is false.
bool specifyAviBackground(CreditsModel &model, const QString &path, const QImage &image);
// "specify picture file..." after the dialog: decodes the file and specifies it.
// A file that cannot be decoded is reported through the prompter and the AVI
// background falls back to the background colour, keeping the previous
// picture. True when anything changed.
bool specifyAviBackgroundFile(CreditsModel &model, const QString &path, Prompter &prompter);

} // namespace quillaby
