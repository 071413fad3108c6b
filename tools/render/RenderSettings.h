#pragma once

#include "model/Prompter.h"
#include "settings/SettingsFile.h"

#include <QString>
#include <optional>

namespace quillaby {

// The renderer reads the new-project defaults from a settings file but never
// changes it: it reads the file once into memory, and loading a project writes
// no settings, so a run leaves nothing behind, not even when it is killed.
//
// The settings of the chosen file (--settings), or of the program's own when
// none is chosen. A chosen file that is missing or cannot be read gives an
// error and none; the program's own that cannot be read gives a warning and
// the built-in defaults, as a missing one does silently.
std::optional<SettingsFile> renderSettings(const QString &chosenPath, Prompter &prompter);

// The settings file of the desktop program: QUILLABY_SETTINGS when set, else
// the program's own settings file (see SettingsFile::defaultPath).
QString programSettingsPath();

} // namespace quillaby
