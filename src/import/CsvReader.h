#pragma once

#include "CreditsFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

namespace quillaby {

// A table read from a CSV or TSV file: the rows as the file holds them, the
// first one being the header row. Rows may have different numbers of cells.
struct CsvTable
{
    std::vector<QStringList> rows;
    // The separator found: ',', ';' or '\t'.
    char separator = ',';
    QString encoding;
};

// What is wrong with a file that is not a table.
using CsvFailure = TableFailure;

// Reads the bytes of a spreadsheet's CSV or TSV file (RFC 4180: quoted cells
// may hold separators, line breaks and doubled quotes). The separator is the
// one of tab, semicolon and comma that the header row holds most of, outside
// quotes. Blanks around unquoted cells go; line breaks in cells become "\n".
std::variant<CsvTable, CsvFailure> readCsv(const QByteArray &bytes);

// The same for a file; a file that cannot be read fails with the system's reason.
std::variant<CsvTable, CsvFailure> readCsvFile(const QString &path);

} // namespace quillaby
