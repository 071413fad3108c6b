/*
 * Picks the text colour for a background from the background's relative luminance: white below a
 * threshold, near-black otherwise. The two setters write that colour into the text role that goes
 * with the background. They set it for the active, inactive and disabled groups. Disabled text
 * gets the midpoint between the text colour and the background, so it reads softer.
 */
#include "ReadableColours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <cmath>

namespace quillaby {

namespace {

// The relative luminance of an sRGB colour (0 black, 1 white).
double luminance(const QColor &colour)
{
    // Undoes the sRGB curve for each 0–1 channel: values up to 0.04045 are scaled linearly, and
    // larger ones follow the 2.4 power.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Below this luminance white text has more contrast than black.
constexpr double darkBelow = 0.179;

// Channel-wise average with integer division rounding down: white text on black gives grey
// 127,127,127.
QColor mixed(const QColor &a, const QColor &b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

QPalette::ColorRole textRoleOn(QPalette::ColorRole background)
{
    // Any role other than Base or Button is treated as a window background, so its text goes to
    // WindowText.
    switch (background) {
    case QPalette::Base:
        return QPalette::Text;
    case QPalette::Button:
        return QPalette::ButtonText;
    default:
        return QPalette::WindowText;
    }
}

// The text role in every group: readable on the background, softer when disabled.
void setTextOn(QPalette &palette, QPalette::ColorRole textRole, const QColor &background)
{
    const QColor text = readableTextColour(background);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, textRole, group == QPalette::Disabled ? mixed(text, background) : text);
}

} // namespace

bool isDarkColour(const QColor &background)
{
    return luminance(background) < darkBelow;
}

QColor readableTextColour(const QColor &background)
{
    // Mid grey 0x80 has channel 0.502, which gives luminance about 0.216. That is not below 0.179,
    // so it gets the near-black text.
    return isDarkColour(background) ? QColor(Qt::white) : QColor(0x20, 0x20, 0x20);
}

void setOwnBackground(QWidget *widget, QPalette::ColorRole backgroundRole, const QColor &background,
                      bool fill)
{
    QPalette palette = widget->palette();
    // The background is set once for all groups, and setTextOn then sets the text separately for
    // each group.
    palette.setColor(QPalette::All, backgroundRole, background);
    setTextOn(palette, textRoleOn(backgroundRole), background);
    widget->setPalette(palette);
    // Without fill, the widget's auto-fill setting is left as it was, not turned off.
    if (fill)
        widget->setAutoFillBackground(true);
}

void setReadableText(QWidget *widget, QPalette::ColorRole drawnOn)
{
    QPalette palette = widget->palette();
    // The background is read from the application palette, not the widget's, and the text always
    // goes into WindowText whatever drawnOn is.
    setTextOn(palette, QPalette::WindowText, QApplication::palette().color(drawnOn));
    widget->setPalette(palette);
}

} // namespace quillaby
