#include "FormColours.h"

#include "ui/style/ReadableColours.h"

#include <QPalette>
#include <QWidget>

namespace quillaby {

void applyFormBackground(QWidget *widget)
{
    setOwnBackground(widget, QPalette::Window, formBackgroundColour, true);
}

} // namespace quillaby
