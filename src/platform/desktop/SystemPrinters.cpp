#include "SystemPrinters.h"

#include "render/Composer.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace quillaby {

QStringList SystemPrinters::names() const
{
    return QPrinterInfo::availablePrinterNames();
}

std::optional<QString> SystemPrinters::printOutline(const QString &name, Composer &composer)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return QStringLiteral("The system does not know this printer any more.");
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Quillaby outline"));
    const CompositionResult drawn = composer.compose(ComposeOptions::outline(&printer));
    if (drawn.printerPageFailed || printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer did not take the print job.");
    return std::nullopt;
}

} // namespace quillaby
