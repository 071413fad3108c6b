#include "ReadableColours.h"

#include <QPalette>
#include <QWidget>

namespace quillaby {

namespace {

// Relative luminance of sRGB, with the channels taken as they are (good
// enough to choose between black and white).
double luminance(const QColor &colour)
{
    return 0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF();
}

// Where white text reads better than black: the contrast ratios balance here.
constexpr double darkBelow = 0.18;

QColor mixed(const QColor &a, const QColor &b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

QPalette::ColorRole textRoleOn(QPalette::ColorRole background)
{
    switch (background) {
    case QPalette::Base:
        return QPalette::Text;
    case QPalette::Button:
        return QPalette::ButtonText;
    default:
        return QPalette::WindowText;
    }
}

} // namespace

bool isDarkColour(const QColor &background)
{
    return luminance(background) < darkBelow;
}

QColor readableTextColour(const QColor &background)
{
    return isDarkColour(background) ? QColor(Qt::white) : QColor(0x20, 0x20, 0x20);
}

void setOwnBackground(QWidget *widget, QPalette::ColorRole backgroundRole, const QColor &background,
                      bool fill)
{
    QPalette palette = widget->palette();
    const QColor text = readableTextColour(background);
    const QPalette::ColorRole textRole = textRoleOn(backgroundRole);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, backgroundRole, background);
        palette.setColor(group, textRole, group == QPalette::Disabled ? mixed(text, background) : text);
    }
    widget->setPalette(palette);
    if (fill)
        widget->setAutoFillBackground(true);
}

} // namespace quillaby
