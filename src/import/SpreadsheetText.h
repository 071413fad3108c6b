#pragma once

#include <QByteArray>
#include <QString>

namespace quillaby {

// The text of a file as spreadsheet programs save it, as UTF-8 bytes: UTF-8
// with or without a byte order mark, UTF-16 with its mark (the "Unicode text"
// of some spreadsheets), and anything that is not valid UTF-8 as Latin-1.
struct SpreadsheetText
{
    QByteArray utf8;
    // "UTF-8", "UTF-16" or "Latin-1", for the user.
    QString encoding;
};

SpreadsheetText spreadsheetText(const QByteArray &bytes);

} // namespace quillaby
