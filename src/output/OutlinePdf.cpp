/*
 * Writes the outline as an A4 PDF through writeFileAtomically, drawing the composer's outline mode
 * onto a QPdfWriter over the file device. The lambda records its own findings in flags, and they
 * decide afterwards which message the caller gets. The result holds the page count and either a
 * status text or a failure. The remaining functions only build the texts the user sees.
 */
#include "OutlinePdf.h"

#include "platform/AtomicFile.h"

#include <QFileDevice>
#include <QPageSize>
#include <QPdfWriter>

namespace quillaby {

namespace {

// Vector output: the resolution only sets how finely positions are stored.
constexpr int pdfResolution = 600;

} // namespace

OutlinePdfResult writeOutlinePdf(Composer &composer, const QString &fileName)
{
    OutlinePdfResult result;
    bool nothingToPrint = false;
    std::optional<QString> drawingFailure;
    const std::optional<QString> failure = writeFileAtomically(fileName, [&](QIODevice &file) {
        {
            // The writer completes the file when it goes.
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
            nothingToPrint = !drawn.outputsEnabled;
        }
        // These checks come after the block, so the writer has already finished the file.
        if (nothingToPrint)
            return false;
        if (result.pages == 0) {
            const auto *saved = qobject_cast<const QFileDevice *>(&file);
            // When the device itself reports an error, drawingFailure stays empty and the message
            // uses the failure text from writeFileAtomically instead.
            if (!saved || saved->error() == QFileDevice::NoError)
                drawingFailure = QStringLiteral("the pages could not be drawn");
            return false;
        }
        return true;
    });
    // Nothing to print is tested first, so that message wins even though the write also reported a
    // failure.
    if (nothingToPrint) {
        result.failure = nothingToPrintMessage();
    } else if (failure) {
        result.failure = outlinePdfNotWrittenMessage(fileName, drawingFailure.value_or(*failure));
        // A failed write reports no pages, even when some were drawn.
        result.pages = 0;
    } else {
        result.statusText = outlineStoredStatusText(fileName);
    }
    return result;
}

QString pdfFileRowText()
{
    return QStringLiteral("PDF file...");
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
