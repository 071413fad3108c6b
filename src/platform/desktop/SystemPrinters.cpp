#include "SystemPrinters.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace quillaby {

QStringList SystemPrinters::names() const
{
    return QPrinterInfo::availablePrinterNames();
}

std::optional<QString> SystemPrinters::printOutline(const QString &name, const OutlineDrawing &draw)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return QStringLiteral("The system does not know this printer any more.");
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Quillaby outline"));
    if (!draw(printer) || printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer did not take the print job.");
    return std::nullopt;
}

} // namespace quillaby
