#pragma once

#include <QDate>
#include <QString>

namespace quillaby {

// The format code of one of a workbook's built-in number formats (0 General,
// 14 a date, ...); General for a number without one. The date formats that
// follow the system's language are given in ISO order (2024-03-31).
QString builtinNumberFormat(int id);

// A number as a cell in that format shows it: digits, decimals, thousands
// separators, percent, scientific notation, literal text, and dates and times
// from day numbers counted from origin. Separators are the English ones
// ("1,234.50"), names of months and days English too. General shows up to
// ten significant digits, as spreadsheets do.
QString shownNumber(double value, const QString &formatCode, const QDate &origin);

// The day 0 of day numbers in most workbooks: 1899-12-30 (so 1 is 1899-12-31
// and 60 is 1900-02-28 + 1 day, as spreadsheets count since the 1900 leap-day slip).
QDate defaultDateOrigin();

} // namespace quillaby
