#pragma once

#include "CreditsFile.h"

namespace quillaby {

// The sheets of an Excel workbook (.xlsx, .xlsm), read with liborcus' zip
// and XML parsers: each cell's text as the workbook shows it. Texts come from
// the shared strings or the cell itself (rich text as its plain text),
// formulas by their stored results, numbers and dates through their number
// formats (NumberFormat.h), TRUE and FALSE, error values as written (#N/A).
// Merged areas show their first cell, the cells they cover are empty. The
// bytes are a zip archive whose sizes were checked (readCreditsBytes).
std::variant<std::vector<CreditsSheet>, TableFailure> readXlsxSheets(const QByteArray &bytes);

} // namespace quillaby
