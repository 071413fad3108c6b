#pragma once

#include "EditorDefaults.h"
#include "model/CreditsModel.h"

#include <QString>
#include <optional>

namespace quillaby {

class SettingsFile;

// What a new project starts from, as the settings file gives it: the project
// settings (a number that the setting has no value for is none) and the
// editor's values.
struct NewProjectDefaults
{
    std::optional<VideoFormat> format;
    std::optional<AspectRatio> ratio;
    std::optional<Background> background;
    std::optional<Direction> direction;
    EditorDefaults editor;
};

// Reads the defaults of a new project without writing to the file.
NewProjectDefaults readNewProjectDefaults(const SettingsFile &settings);
// Reads them and adds the missing keys to the file with their defaults,
// unless the file's `version` is above 1: what the desktop program does.
NewProjectDefaults completeNewProjectDefaults(SettingsFile &settings);

// Starts a new project: the format, aspect ratio, background and roll
// direction are chosen as in the Settings menu (values out of range change
// nothing), the AVI background follows the background colour (its picture
// path stays) and the model is emptied.
void startNewProject(CreditsModel &model, const NewProjectDefaults &defaults);

// The status line after File > New.

// "   Contents cleared."
QString newProjectStatusText();

} // namespace quillaby
