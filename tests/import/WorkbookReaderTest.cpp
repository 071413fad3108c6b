/*
 * Checks that one credit list saved as CSV, Excel and OpenDocument gives the same rows and, once
 * imported, byte-identical project files. It also checks that sheets are chosen by exact name and
 * that unreadable workbooks fail with a reason the user can act on. Finally, it checks that
 * numbers and dates become the text a spreadsheet would show. readFixture and shown feed the
 * comparisons, and importedProject runs the whole import, from guessed columns to written project
 * bytes.
 */
#include "import/CreditList.h"
#include "import/CreditsFile.h"
#include "import/CreditsImport.h"
#include "import/NumberFormat.h"

#include "ImportFixtures.h"
#include "QtPrinters.h"

#include "document/Edits.h"
#include "project/ProjectWriter.h"
#include "render/TextFonts.h"

#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::importFixture;

namespace {

CreditsFile readFixture(const char *name)
{
    auto read = readCreditsFile(importFixture(name));
    // A read failure is recorded, but the test goes on with an empty file, so later checks fail
    // with their own messages.
    if (const auto *failure = std::get_if<TableFailure>(&read))
        ADD_FAILURE() << name << ": " << failure->reason.toStdString();
    return std::holds_alternative<CreditsFile>(read) ? std::get<CreditsFile>(read) : CreditsFile();
}

// The rows as the crew list's spreadsheet shows them; trailing empty cells left out.
const TableRows crewRows{
    {"Department", "Role", "Name"},
    {"CREW", "Director", "Jane Doe"},
    {"", "Director of Photography", "John Smith"},
    {"", "Editor", "Morag Ellison"},
    {},
    {"", "Catering", "Ravi Okonkwo-Hale"},
    {"MUSIC", "Composer", "Ann One; Bob Two"},
    {"", "Recorded", "2024-03-31"},
    {"", "Takes", "1,234.50"},
    {"", "Scenes", "42"},
};

// One line per row, cells separated by "|", trailing empty cells left out: what a failure prints.
QStringList shown(TableRows rows)
{
    QStringList lines;
    // rows is taken by value so that trailing empty cells can be trimmed in place. An empty row
    // becomes an empty line.
    for (QStringList &row : rows) {
        while (!row.isEmpty() && row.back().isEmpty())
            row.removeLast();
        lines.append(row.join(u'|'));
    }
    return lines;
}

QByteArray importedProject(const TableRows &rows)
{
    CreditsModel model;
    ImportOptions options;
    // The columns are guessed from the header row alone, so rows must not be empty.
    options.columns = guessColumns(rows.front());
    options.start = 100;
    FontCache fonts;
    // If planImport gives anything but an ImportPlan, the result is empty bytes, which cannot
    // equal the CSV project that was checked as non-empty.
    const auto plan = planImport(model, readCreditList(rows, options.columns), options, fonts);
    if (!std::holds_alternative<ImportPlan>(plan))
        return {};
    writeChanges(model, importCreditsEdit(model, std::get<ImportPlan>(plan)).changes);
    // A fixed path keeps the bytes comparable between the three imports.
    return projectFileBytes(model, QStringLiteral("/tmp/crew.qby"));
}

TEST(WorkbookReader, TheSameListAsCsvExcelAndOpenDocumentGivesTheSameProject)
{
    const QByteArray fromCsv = importedProject(readFixture("crew.csv").sheets.front().rows);
    ASSERT_FALSE(fromCsv.isEmpty());
    for (const char *name : {"crew.xlsx", "crew.ods"}) {
        SCOPED_TRACE(name);
        const CreditsFile file = readFixture(name);
        ASSERT_TRUE(file.isWorkbook);
        EXPECT_EQ(file.sheetNames(), (QStringList{"Crew", "Cast"}));
        // Merged headings show once, formulas their results, rich text its text, numbers and dates as shown.
        EXPECT_EQ(shown(file.sheet(QString())->rows), shown(crewRows));
        EXPECT_EQ(importedProject(file.sheet(QString())->rows), fromCsv);
    }
    // The CSV is checked against the same rows too, so all three formats agree with crewRows.
    EXPECT_EQ(shown(readFixture("crew.csv").sheets.front().rows), shown(crewRows));
}

TEST(WorkbookReader, ASheetIsChosenByName)
{
    for (const char *name : {"crew.xlsx", "crew.ods"}) {
        SCOPED_TRACE(name);
        const CreditsFile file = readFixture(name);
        const CreditsSheet *cast = file.sheet(QStringLiteral("Cast"));
        ASSERT_NE(cast, nullptr);
        EXPECT_EQ(cast->rows, (TableRows{{"Role", "Name"},
                                         {"Keeper of the Light", "Morag Ellison"},
                                         {"The Gulls", "Themselves"}}));
        EXPECT_EQ(file.sheet(QStringLiteral("cast")), nullptr) << "sheet names are exact";
        EXPECT_EQ(missingSheetReason(QStringLiteral("cast"), file),
                  QStringLiteral("it has no sheet 'cast' (its sheets: 'Crew', 'Cast')"));
    }
}

struct RefusedFile
{
    const char *name;
    QString reason;
};

TEST(WorkbookReader, FilesThatCannotBeReadSayWhy)
{
    const QString password = QStringLiteral(
        "it is protected by a password; open it in the spreadsheet program, save a copy without "
        "the password and import that copy");
    const RefusedFile cases[] = {
        {"protected.xlsx", password},
        {"protected.ods", password},
        {"old-excel.xls",
         QStringLiteral(
             "it is an Excel 97-2003 workbook (.xls), which Quillaby cannot read; save it in the "
             "spreadsheet program as an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods) "
             "and import that file")},
        {"damaged.xlsx", QStringLiteral("it is damaged or not an Excel workbook")},
        {"truncated.xlsx", QStringLiteral("it is a damaged zip archive")},
        {"unpacks-too-large.xlsx", QStringLiteral("it unpacks to more than 64 MB")},
    };
    for (const RefusedFile &c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readCreditsFile(importFixture(c.name));
        ASSERT_TRUE(std::holds_alternative<TableFailure>(read));
        EXPECT_EQ(std::get<TableFailure>(read).reason, c.reason);
    }
}

struct ShownCase
{
    double value;
    const char *code;
    const char *shown;
};

TEST(NumberFormat, NumbersAndDatesAsTheSpreadsheetShowsThem)
{
    // Worked cases: 0.1 + 0.2 is just above 0.3 in binary, yet General shows 0.3. -5 under "0;(0)"
    // takes the second section, whose parentheses replace the minus. Zero takes the third
    // section's text. "#" drops a leading zero where "0" keeps it, giving .50 and 007. 0.75 of a
    // day is 18:00, shown as 6:00 PM. 0.0625 of a day is 1.5 hours, shown as 1:30.
    const ShownCase cases[] = {
        {42, "General", "42"},
        {0.1 + 0.2, "General", "0.3"},
        {1e20, "General", "1E+20"},
        {1234.5, "#,##0.00", "1,234.50"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {-5, "0;(0)", "(5)"},
        {0, "0;-0;\"none\"", "none"},
        {0.256, "0.0%", "25.6%"},
        {3.5, "0.##", "3.5"},
        {0.5, "#.00", ".50"},
        {7, "000", "007"},
        {12345.678, "0.00E+00", "1.23E+04"},
        {90, "0 \"min\"", "90 min"},
        {45382, "yyyy-mm-dd", "2024-03-31"},
        {45382, "d mmmm yyyy", "31 March 2024"},
        {45382, "ddd dd/mm/yy", "Sun 31/03/24"},
        {45382.75, "h:mm AM/PM", "6:00 PM"},
        {45382.5, "hh:mm:ss", "12:00:00"},
        {0.0625, "[h]:mm", "1:30"},
        {45382, "[$-409]mmm d, yyyy;@", "Mar 31, 2024"},
    };
    for (const ShownCase &c : cases) {
        SCOPED_TRACE(c.code);
        // Day serials are counted from defaultDateOrigin.
        EXPECT_EQ(shownNumber(c.value, QString::fromUtf8(c.code), defaultDateOrigin()),
                  QString::fromUtf8(c.shown));
    }
    // Built-in format ids map to format codes. An id with no entry, such as 999, falls back to
    // General.
    EXPECT_EQ(builtinNumberFormat(14), QStringLiteral("yyyy-mm-dd"));
    EXPECT_EQ(builtinNumberFormat(999), QStringLiteral("General"));
}

} // namespace
