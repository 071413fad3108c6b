#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace quillaby {

// The cells of a credits list row by row, as texts; the first row is the
// header row. Rows may have different numbers of cells.
using TableRows = std::vector<QStringList>;

// What is wrong with a file that cannot be read as a credits list, said so
// that it ends "The file '<path>' cannot be imported: " (importNotReadMessage).
struct TableFailure
{
    QString reason;
};

// One sheet of a workbook; a CSV or TSV file is one sheet without a name.
struct CreditsSheet
{
    QString name;
    TableRows rows;
};

// The sheets of a file of credits, and what kind of file it is for the user
// ("separated by commas, UTF-8", "Excel workbook", "OpenDocument spreadsheet").
struct CreditsFile
{
    std::vector<CreditsSheet> sheets;
    QString description;
    bool isWorkbook = false;

    // The sheet of that name (exact, letter case included), the first for an
    // empty name; none when there is no such sheet.
    const CreditsSheet *sheet(const QString &name) const;
    QStringList sheetNames() const;
};

// Files larger than this are not credit lists.
inline constexpr qsizetype largestCreditsFile = 16 * 1024 * 1024;

// Reads the bytes of a credits list: an Excel workbook (.xlsx, .xlsm) or an
// OpenDocument spreadsheet (.ods) by what the bytes hold, else a CSV or TSV
// text. Cells hold their values as the spreadsheet shows them (numbers and
// dates as text, formulas by their stored results, rich text as plain text).
// A workbook protected by a password, an Excel 97-2003 workbook (.xls) and
// any other file that none of the readers takes fail with the reason.
std::variant<CreditsFile, TableFailure> readCreditsBytes(const QByteArray &bytes);

// The same for a file; a file that cannot be read fails with the system's reason.
std::variant<CreditsFile, TableFailure> readCreditsFile(const QString &path);

// The bytes of a file of credits; a file that does not exist, is not a
// plain file, is larger than largestCreditsFile or cannot be read fails.
std::variant<QByteArray, TableFailure> readCreditsFileBytes(const QString &path);
// "it is larger than 16 MB"
QString creditsFileTooLargeReason();

// "it has no sheet '<name>' (its sheets: 'Cast', 'Crew')"
QString missingSheetReason(const QString &name, const CreditsFile &file);

// Why a workbook saved with a password cannot be read, and what to do.
QString passwordReason();

} // namespace quillaby
