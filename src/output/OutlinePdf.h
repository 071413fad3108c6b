#pragma once

#include "render/Composer.h"

#include <QString>
#include <optional>

namespace quillaby {

// The printed outline as a PDF file: the composer's printer mode draws the
// model onto A4 pages with a margin of outlinePdfMarginMm on every side, as
// many pages as it reaches down. The file is replaced in
// one step, so a failure leaves an existing file as it was.
// Room a printer would leave anyway, so that a printed PDF loses nothing.
constexpr double outlinePdfMarginMm = 10;

struct OutlinePdfResult
{
    // The warning when nothing was written; none after success.
    std::optional<QString> failure;
    int pages = 0;
    // The status line's text after success.
    QString statusText;
};

OutlinePdfResult writeOutlinePdf(Composer &composer, const QString &fileName);

// The printer choice's row for a PDF file instead of a printer (FileKind::OutlinePdf).
QString pdfFileRowText(); // "PDF file..."

// The warning when the model has no content: the command is disabled then,
// so only a caller that does not check sees it.
QString nothingToPrintMessage();
// "   Outline stored as '<file name>'."
QString outlineStoredStatusText(const QString &fileName);
// "The PDF file '<file name>' cannot be written." and the reason on a line of its own.
QString outlinePdfNotWrittenMessage(const QString &fileName, const QString &reason);

} // namespace quillaby
