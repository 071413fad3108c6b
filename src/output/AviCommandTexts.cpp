#include "AviCommandTexts.h"

#include <QCoreApplication>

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

QString aviCancelledStatusText(const QString &fileName, int frames)
{
    return QCoreApplication::translate(
               "quillaby::AviCommandTexts",
               "   Make AVI was cancelled: the AVI file '%1' keeps the frames made before "
               "(%2).")
        .arg(fileName)
        .arg(frames);
}

QString aviFailedStatusText(const QString &fileName, const QString &reason, int frames)
{
    return QCoreApplication::translate(
               "quillaby::AviCommandTexts",
               "   The AVI file '%1' is not complete (%2): it keeps the frames written "
               "before (%3).")
        .arg(fileName, reason)
        .arg(frames);
}

} // namespace quillaby
