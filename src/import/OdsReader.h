#pragma once

#include "CreditsFile.h"

namespace quillaby {

// The sheets of an OpenDocument spreadsheet (.ods), read with liborcus' zip
// and XML parsers: each cell's text is the text the file stores for it, which
// is the value as the spreadsheet shows it (formulas by their results, numbers
// and dates formatted, each paragraph of a cell a line). A cell that stores a
// value but no text shows the value. Merged areas show their first cell, the
// cells they cover are empty. The bytes are a zip archive whose sizes were
// checked (readCreditsBytes).
std::variant<std::vector<CreditsSheet>, TableFailure> readOdsSheets(const QByteArray &bytes);

// True when the spreadsheet's parts are encrypted (saved with a password).
bool isEncryptedOds(const QByteArray &bytes);

} // namespace quillaby
