#pragma once

#include <QString>

class QComboBox;

namespace quillaby {

// Drop-down choices as assistive technology sees them: named by what they
// choose (their accessible name, else the label that is their buddy), their
// selected entry being their value. Qt's own view of a choice on this
// platform names it by the selected entry ("4 - line"). Takes effect for the
// choices whose view is first asked for afterwards: the window installs it
// before it builds its controls.
void installNamedChoices();

// Installs the named choices and names the choice.
void nameChoice(QComboBox &choice, const QString &name);

} // namespace quillaby
