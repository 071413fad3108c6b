#include "OutlinePdf.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace quillaby {

namespace {

// Vector output: the resolution only sets how finely positions are stored.
constexpr int pdfResolution = 600;

} // namespace

OutlinePdfResult writeOutlinePdf(Composer &composer, const QString &fileName)
{
    OutlinePdfResult result;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        result.failure = outlinePdfNotWrittenMessage(fileName, file.errorString());
        return result;
    }
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(
            QMarginsF(outlinePdfMarginMm, outlinePdfMarginMm, outlinePdfMarginMm, outlinePdfMarginMm),
            QPageLayout::Millimeter);
        writer.setResolution(pdfResolution);
        writer.setCreator(QStringLiteral("Quillaby"));
        writer.setTitle(QStringLiteral("Outline"));
        const CompositionResult drawn = composer.compose(ComposeOptions::outline(&writer));
        result.pages = drawn.printerPages;
        if (!drawn.outputsEnabled) {
            file.cancelWriting();
            result.failure = nothingToPrintMessage();
            return result;
        }
    }
    if (result.pages == 0) {
        file.cancelWriting();
        result.failure = outlinePdfNotWrittenMessage(
            fileName, file.error() != QFileDevice::NoError ? file.errorString()
                                                           : QStringLiteral("the pages could not be drawn"));
        return result;
    }
    if (!file.commit()) {
        result.failure = outlinePdfNotWrittenMessage(fileName, file.errorString());
        result.pages = 0;
        return result;
    }
    result.statusText = outlineStoredStatusText(fileName);
    return result;
}

QString pdfFileRowText()
{
    return QStringLiteral("PDF file...");
}

QString outlinePdfDialogTitle()
{
    return QStringLiteral("Print Outline to PDF File");
}

QString outlinePdfDialogFilter()
{
    return QStringLiteral("PDF Files (*.pdf)|*.pdf");
}

QString outlinePdfDefaultExtension()
{
    return QStringLiteral("pdf");
}

QString outlinePdfFileName(const QString &chosenName)
{
    if (chosenName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return chosenName;
    return chosenName + QStringLiteral(".pdf");
}

QString nothingToPrintMessage()
{
    return QStringLiteral("The model shows nothing, so there is no outline to print.");
}

QString outlineStoredStatusText(const QString &fileName)
{
    return QStringLiteral("   Outline stored as '") + fileName + QStringLiteral("'.");
}

QString outlinePdfNotWrittenMessage(const QString &fileName, const QString &reason)
{
    return QStringLiteral("The PDF file '") + fileName + QStringLiteral("' cannot be written.\n(") + reason +
           QStringLiteral(")");
}

} // namespace quillaby
