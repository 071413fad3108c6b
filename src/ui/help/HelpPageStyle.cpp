#include "HelpPageStyle.h"

#include "ui/style/ReadableColours.h"

#include <QPalette>

namespace quillaby {

namespace {

// A colour a share of the way from one to the other.
QColor blended(const QColor &from, const QColor &to, double share)
{
    const auto channel = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

QString helpPageStyleFor(const QPalette &palette)
{
    const QColor page = palette.color(QPalette::Base);
    if (!isDarkColour(page))
        return {};
    const QColor text = palette.color(QPalette::Text);
    const QColor accent(0xf0, 0xb0, 0x70); // the headings' brown, lightened for a dark page
    const QColor tint(0xff, 0xe0, 0xc0);   // the window's orange, the tint of tables and notes
    return QStringLiteral("\nbody { background-color: %1; color: %2; }\n"
                          "a { color: %3; }\n"
                          "h1, h2 { color: %4; border-color: %5; }\n"
                          "th { background-color: %5; }\n"
                          "td { border-color: %6; }\n"
                          "pre, .note { background-color: %6; }\n"
                          ".crumbs { color: %7; }\n")
        .arg(page.name(), text.name(), palette.color(QPalette::Link).name(), accent.name(),
             blended(page, tint, 0.25).name(), blended(page, tint, 0.12).name(),
             blended(text, page, 0.3).name());
}

} // namespace quillaby
