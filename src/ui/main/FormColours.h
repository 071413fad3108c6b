#pragma once

#include <QColor>

class QWidget;

namespace quillaby {

// The light orange of the main window (0x00C0E0FF), which the tool dialogs share.
inline const QColor formBackgroundColour{255, 224, 192};

// Gives a window or a part of one the form background, with readable text on it.
void applyFormBackground(QWidget *widget);

} // namespace quillaby
