#pragma once

#include "EditorDefaults.h"
#include "model/CreditsModel.h"

#include <QString>

namespace quillaby {

class SettingsFile;

// Starts a new project from the settings file: the format, aspect ratio,
// background and roll direction are chosen as in the Settings menu (values
// out of range change nothing), the AVI background follows the background
// colour (its picture path stays) and the model is emptied. Missing keys are added to the file with
// their defaults unless the file's `version` is above 1.
//
// Returns the editor's new-project values. The window then applies them,
// forgets and cancels every tab's editing, rebuilds the lists, sets the
// caption, redraws and shows newProjectStatusText().
EditorDefaults startNewProject(CreditsModel &model, SettingsFile &settings);

// "   Contents cleared."
QString newProjectStatusText();

} // namespace quillaby
