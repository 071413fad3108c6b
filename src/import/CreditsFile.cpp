/*
 * Reads a credits file into sheets of text rows, choosing the reader from the bytes rather than
 * the file name. readCreditsFile gets the bytes through readCreditsFileBytes and passes them to
 * readCreditsBytes. That function refuses oversized input, then sends compound documents to
 * compoundDocumentFailure, zip archives to readZip and everything else to readText. readZip tells
 * workbook kinds apart by unpacked sizes, the OpenDocument media type and the xl/ entries.
 * workbook wraps a reader's sheets or passes its failure on.
 */
#include "CreditsFile.h"

#include "CsvReader.h"
#include "OdsReader.h"
#include "XlsxReader.h"
#include "ZipDirectory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

namespace quillaby {

namespace {

// Any one part of a workbook larger than this unpacked, or all together
// larger than twice this, is not a credits list; the limits keep a small
// file that unpacks to gigabytes from taking the memory.
constexpr std::uint64_t largestWorkbookPart = 64 * 1024 * 1024;

// Gives the messages one translation context, shared by the free functions here.
QString tr(const char *text)
{
    return QCoreApplication::translate("quillaby::CreditsFile", text);
}

bool startsLikeCompoundDocument(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
}

// An Excel or OpenDocument file saved with a password is an encrypted
// package inside a compound document; an Excel 97-2003 workbook is one too.
TableFailure compoundDocumentFailure(const QByteArray &bytes)
{
    // The name as the 16 UTF-16 code units of the u literal, without its terminating null, matched
    // anywhere in the file.
    const QByteArray encryptedPackage =
        QByteArray::fromRawData(reinterpret_cast<const char *>(u"EncryptedPackage"), 16 * sizeof(char16_t));
    // Both a password-protected package and an .xls pass the compound document test; only this
    // stream name tells them apart here.
    if (bytes.contains(encryptedPackage))
        return {passwordReason()};
    return {tr("it is an Excel 97-2003 workbook (.xls), which Quillaby cannot read; save it in the "
               "spreadsheet program as an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods) and "
               "import that file")};
}

bool hasEntry(const std::vector<ZipEntry> &entries, const QString &name)
{
    return std::any_of(entries.begin(), entries.end(),
                       [&](const ZipEntry &entry) { return entry.name == name; });
}

std::optional<TableFailure> sizeFailure(const std::vector<ZipEntry> &entries)
{
    std::uint64_t total = 0;
    for (const ZipEntry &entry : entries) {
        // Each part is checked before the sum, so one oversized part reports 64 MB. Only parts
        // that are each small enough but together exceed 128 MB report 128 MB.
        if (entry.size > largestWorkbookPart)
            return TableFailure{tr("it unpacks to more than %1 MB").arg(largestWorkbookPart / (1024 * 1024))};
        total += entry.size;
    }
    if (total > 2 * largestWorkbookPart)
        return TableFailure{tr("it unpacks to more than %1 MB").arg(2 * largestWorkbookPart / (1024 * 1024))};
    return std::nullopt;
}

bool isOpenDocumentSpreadsheet(const QByteArray &bytes)
{
    // The first part of an OpenDocument file is its media type, stored uncompressed.
    return bytes.mid(30, 60).contains("application/vnd.oasis.opendocument.spreadsheet");
}

std::variant<CreditsFile, TableFailure> workbook(std::variant<std::vector<CreditsSheet>, TableFailure> read,
                                                 const QString &description)
{
    if (const auto *failure = std::get_if<TableFailure>(&read))
        return *failure;
    CreditsFile file;
    file.sheets = std::move(std::get<std::vector<CreditsSheet>>(read));
    file.description = description;
    file.isWorkbook = true;
    return file;
}

std::variant<CreditsFile, TableFailure> readZip(const QByteArray &bytes)
{
    const std::optional<std::vector<ZipEntry>> entries = zipDirectory(bytes);
    if (!entries)
        return TableFailure{tr("it is a damaged zip archive")};
    if (std::optional<TableFailure> failure = sizeFailure(*entries))
        return *failure;
    // The OpenDocument test comes before the xl/ entry tests and does not look at the entries at
    // all.
    if (isOpenDocumentSpreadsheet(bytes)) {
        if (isEncryptedOds(bytes))
            return TableFailure{passwordReason()};
        return workbook(readOdsSheets(bytes), tr("OpenDocument spreadsheet"));
    }
    // xl/workbook.xml marks a readable Excel workbook; xl/workbook.bin marks one in the binary
    // form, which is refused with advice.
    if (hasEntry(*entries, QStringLiteral("xl/workbook.xml")))
        return workbook(readXlsxSheets(bytes), tr("Excel workbook"));
    if (hasEntry(*entries, QStringLiteral("xl/workbook.bin")))
        return TableFailure{
            tr("it is an Excel binary workbook (.xlsb), which Quillaby cannot read; save it in "
               "the spreadsheet program as an Excel workbook (.xlsx) and import that file")};
    return TableFailure{tr("it is a zip archive but neither an Excel workbook (.xlsx) nor an OpenDocument "
                           "spreadsheet (.ods)")};
}

// Any separator other than a tab or semicolon is described as commas.
QString separatorName(char separator)
{
    switch (separator) {
    case '\t':
        return tr("tabs");
    case ';':
        return tr("semicolons");
    default:
        return tr("commas");
    }
}

std::variant<CreditsFile, TableFailure> readText(const QByteArray &bytes)
{
    auto read = readCsv(bytes);
    if (const auto *failure = std::get_if<CsvFailure>(&read))
        return TableFailure{failure->reason};
    CsvTable &table = std::get<CsvTable>(read);
    CreditsFile file;
    // For example "separated by semicolons, UTF-8", with the encoding as the CSV reader reports
    // it.
    file.description = tr("separated by %1, %2").arg(separatorName(table.separator), table.encoding);
    // Text files give one sheet with an empty name, which sheet() returns for an empty name as the
    // first sheet.
    file.sheets.push_back({QString(), std::move(table.rows)});
    return file;
}

} // namespace

QString passwordReason()
{
    return tr("it is protected by a password; open it in the spreadsheet program, save a copy without the "
              "password and import that copy");
}

const CreditsSheet *CreditsFile::sheet(const QString &name) const
{
    if (name.isEmpty())
        return sheets.empty() ? nullptr : &sheets.front();
    const auto found = std::find_if(sheets.begin(), sheets.end(),
                                    [&](const CreditsSheet &sheet) { return sheet.name == name; });
    return found == sheets.end() ? nullptr : &*found;
}

QStringList CreditsFile::sheetNames() const
{
    QStringList names;
    for (const CreditsSheet &sheet : sheets)
        names.append(sheet.name);
    return names;
}

QString missingSheetReason(const QString &name, const CreditsFile &file)
{
    QStringList quoted;
    for (const QString &sheet : file.sheetNames())
        quoted.append(u'\'' + sheet + u'\'');
    return tr("it has no sheet '%1' (its sheets: %2)").arg(name, quoted.join(QStringLiteral(", ")));
}

std::variant<CreditsFile, TableFailure> readCreditsBytes(const QByteArray &bytes)
{
    // The size is checked first, so no signature test or reader sees more than largestCreditsFile
    // bytes.
    if (bytes.size() > largestCreditsFile)
        return TableFailure{creditsFileTooLargeReason()};
    if (startsLikeCompoundDocument(bytes))
        return compoundDocumentFailure(bytes);
    if (startsLikeZip(bytes))
        return readZip(bytes);
    // Bytes that match neither signature are always tried as CSV or TSV text, and readCsv decides
    // whether they are.
    return readText(bytes);
}

QString creditsFileTooLargeReason()
{
    return tr("it is larger than %1 MB").arg(largestCreditsFile / (1024 * 1024));
}

std::variant<QByteArray, TableFailure> readCreditsFileBytes(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return TableFailure{tr("it does not exist")};
    // Only plain files: a device or a pipe could block or never end.
    if (!info.isFile())
        return TableFailure{tr("it is not a plain file")};
    // Checked before opening, so an oversized file is never read.
    if (info.size() > largestCreditsFile)
        return TableFailure{creditsFileTooLargeReason()};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TableFailure{file.errorString()};
    // One byte more than the limit is asked for, so a file that grew after the size check comes
    // back too large and readCreditsBytes refuses it.
    return file.read(largestCreditsFile + 1);
}

std::variant<CreditsFile, TableFailure> readCreditsFile(const QString &path)
{
    auto bytes = readCreditsFileBytes(path);
    if (const auto *failure = std::get_if<TableFailure>(&bytes))
        return *failure;
    return readCreditsBytes(std::get<QByteArray>(bytes));
}

} // namespace quillaby
