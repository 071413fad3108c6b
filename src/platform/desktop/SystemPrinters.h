#pragma once

#include "Printers.h"

namespace quillaby {

// The printers Qt's print support finds (CUPS on Linux).
class SystemPrinters : public Printers
{
public:
    QStringList names() const override;
    std::optional<QString> printOutline(const QString &name, const OutlineDrawing &draw) override;
};

} // namespace quillaby
