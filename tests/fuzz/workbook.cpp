// The workbook readers on any bytes: an Excel workbook or an OpenDocument
// spreadsheet (the zip archive and the XML inside) is read or refused, and
// never crashes. What is read fits a credits list: no sheet beyond its rows
// and columns, and every sheet can be turned into credits.

#include "FuzzSupport.h"

#include "import/CreditList.h"
#include "import/CreditsFile.h"
#include "import/SheetGrid.h"

using namespace quillaby;
using namespace quillaby::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto read =
        readCreditsBytes(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    const auto *file = std::get_if<CreditsFile>(&read);
    if (!file)
        return 0;
    for (const CreditsSheet &sheet : file->sheets) {
        if (static_cast<std::int64_t>(sheet.rows.size()) > SheetGrid::largestRowCount)
            fail("a sheet has more rows than a credits list");
        for (const QStringList &row : sheet.rows) {
            if (row.size() > SheetGrid::largestColumnCount)
                fail("a row has more columns than a credits list");
        }
        readCreditList(sheet.rows, guessColumns(sheet.rows.empty() ? QStringList() : sheet.rows.front()));
    }
    return 0;
}
