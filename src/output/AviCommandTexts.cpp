#include "AviCommandTexts.h"

#include <algorithm>

namespace quillaby {

QString noPanControlMessage()
{
    return QStringLiteral("At least one pan control needs to be specified before an AVI-file can be made.");
}

QString aviProgressCaption()
{
    return QStringLiteral("Make AVI");
}

QString aviProgressFileName(const QString &fileName)
{
    const qsizetype separator =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    return fileName.mid(separator + 1);
}

QString aviOutputFormatText()
{
    return QStringLiteral("Microsoft Video 1");
}

Question cancelAviQuestion()
{
    return {MessageIcon::Question, Buttons::YesNo,
            QStringLiteral("Do you want to cancel the making of the AVI-file ?"), programTitle};
}

QString aviSavedStatusText(const QString &fileName)
{
    return QStringLiteral("   The AVI file '") + fileName + QStringLiteral("' is successfully saved.");
}

} // namespace quillaby
