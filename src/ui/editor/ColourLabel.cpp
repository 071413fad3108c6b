#include "ColourLabel.h"

#include "render/ColourConversion.h"
#include "ui/style/ReadableColours.h"

#include <QApplication>

namespace quillaby {

ColourLabel::ColourLabel(const QString &name, QWidget *parent) : ClickableLabel(name, parent)
{
    setAutoFillBackground(true);
    setColour(0);
}

void ColourLabel::setColour(Colour colour)
{
    m_colour = colour;
    setText(QString());
    const QColor shown = colourToQColor(colour);
    paintBackground(shown);
    setAccessibleDescription(
        tr("red %1, green %2, blue %3").arg(shown.red()).arg(shown.green()).arg(shown.blue()));
}

void ColourLabel::setNoColour()
{
    setText(noColourCaption);
    paintBackground(QApplication::palette().color(QPalette::Button));
    setAccessibleDescription(tr("none"));
}

std::optional<Colour> ColourLabel::shownColour() const
{
    if (!text().isEmpty())
        return std::nullopt;
    return m_colour;
}

void ColourLabel::paintBackground(const QColor &colour)
{
    setOwnBackground(this, QPalette::Window, colour, false);
}

} // namespace quillaby
