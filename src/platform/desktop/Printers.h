#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPaintDevice;

namespace quillaby {

// Draws the outline on the pages of a device; false when they could not be drawn.
using OutlineDrawing = std::function<bool(QPaintDevice &pages)>;

// The printers of the system and the print job of the outline.
class Printers
{
public:
    virtual ~Printers() = default;

    // The device names of the installed printers, in the order the system lists them.
    virtual QStringList names() const = 0;
    // Prints the outline on the named printer: `draw` puts it on the
    // printer's pages and ends the document, which sends it off. The reason
    // when the printer did not take it.
    virtual std::optional<QString> printOutline(const QString &name, const OutlineDrawing &draw) = 0;
};

} // namespace quillaby
