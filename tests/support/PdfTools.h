#pragma once

#include <QImage>
#include <QString>

namespace quillaby::testing {

// poppler's pdfinfo and pdftoppm, the reference reader of the PDF files the program writes.
bool havePdfTools();

// The number of pages pdfinfo finds; -1 when it cannot read the file.
int pdfPageCount(const QString &path);

// Page `page` (from 1) as pdftoppm draws it at `dpi` dots per inch; null when it failed.
QImage pdfPage(const QString &path, int page, int dpi);

// True when every pixel is grey (red, green and blue equal): no colour reached the paper.
bool onlyGreys(const QImage &image);

} // namespace quillaby::testing
