#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quillaby {

class Composer;

// The printers of the system and the print job of the outline.
class Printers
{
public:
    virtual ~Printers() = default;

    // The device names of the installed printers, in the order the system lists them.
    virtual QStringList names() const = 0;
    // Prints the outline on the named printer through the composer's printer
    // mode and ends the document, which sends it off. The reason when the
    // printer did not take it.
    virtual std::optional<QString> printOutline(const QString &name, Composer &composer) = 0;
};

} // namespace quillaby
