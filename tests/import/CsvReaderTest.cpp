/*
 * Checks the CSV reader against fixture files and against text in memory. One parameterised suite
 * reads each fixture and expects the detected separator, the encoding name and the rows. A second
 * suite expects each broken or missing file to fail with a readable reason. The remaining tests
 * pin down separator detection from the header row, skipped blank lines and the size limit.
 */
#include "import/CsvReader.h"

#include "ImportFixtures.h"

#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::importFixture;

namespace {

struct ReadCase
{
    // file names a fixture in the fixtures folder, and rows are the expected cells, row by row.
    const char *file;
    char separator;
    const char *encoding;
    std::vector<QStringList> rows;
};

class CsvFiles : public ::testing::TestWithParam<ReadCase>
{};

TEST_P(CsvFiles, ReadAsASpreadsheetWroteThem)
{
    const ReadCase &c = GetParam();
    // readCsvFile returns either a table or a failure. On failure, the assert prints its reason.
    const auto result = readCsvFile(importFixture(c.file));
    ASSERT_TRUE(std::holds_alternative<CsvTable>(result))
        << std::get<CsvFailure>(result).reason.toStdString();
    const CsvTable &table = std::get<CsvTable>(result);
    EXPECT_EQ(table.separator, c.separator);
    // The encoding is reported as a name such as "UTF-16" and is compared here as Latin-1 text.
    EXPECT_EQ(table.encoding, QString::fromLatin1(c.encoding));
    EXPECT_EQ(table.rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvFiles,
    ::testing::Values(
        // Separators and doubled quotes inside quotes, a line break inside quotes, CR LF line ends.
        ReadCase{"quoting.csv",
                 ',',
                 "UTF-8",
                 {{"Heading", "Role", "Name"},
                  {"CAST", "", ""},
                  {"", "Keeper, of the Light", "Morag \"Mo\" Ellison"},
                  {"", "Director of\nPhotography", "John Smith"}}},
        // A semicolon in a quoted cell is no separator.
        ReadCase{"semicolon.csv",
                 ';',
                 "UTF-8",
                 {{"Heading", "Role", "Name"},
                  {"CREW", "", ""},
                  {"", "Kamera", QStringLiteral("Jürgen Müller")},
                  {"", "Ton", "Anna; Bert"}}},
        // Blanks around cells go; the tab is the separator, not a blank to trim.
        ReadCase{
            "tabs.tsv", '\t', "UTF-8", {{"Role", "Name"}, {"Grip", "A. Person"}, {"Gaffer", "B. Person"}}},
        ReadCase{"bom.csv",
                 ',',
                 "UTF-8",
                 {{"Role", "Name"}, {"Composer", QStringLiteral("Björk Guðmundsdóttir")}}},
        ReadCase{"latin1.csv",
                 ';',
                 "Latin-1",
                 {{"Role", "Name"},
                  {"Kamera", QStringLiteral("Jürgen Müller")},
                  {QStringLiteral("Schönheit"), QStringLiteral("Françoise")}}},
        ReadCase{
            "utf16.txt", '\t', "UTF-16", {{"Role", "Name"}, {"Komponist", QStringLiteral("Łukasz Żak")}}},
        ReadCase{"header-only.csv", ',', "UTF-8", {{"Heading", "Role", "Name"}}}));

struct FailureCase
{
    const char *file;
    const char *reason;
};

class BrokenCsvFiles : public ::testing::TestWithParam<FailureCase>
{};

TEST_P(BrokenCsvFiles, FailWithTheReason)
{
    const FailureCase &c = GetParam();
    const auto result = readCsvFile(importFixture(c.file));
    ASSERT_TRUE(std::holds_alternative<CsvFailure>(result));
    EXPECT_EQ(std::get<CsvFailure>(result).reason, QString::fromUtf8(c.reason));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenCsvFiles,
    ::testing::Values(FailureCase{"unclosed-quote.csv", "row 2 opens a quote that is never closed"},
                      FailureCase{"stray-quote.csv",
                                  "row 2 has a quote inside a cell that is not quoted, or text "
                                  "after the closing quote of a cell"},
                      FailureCase{"binary.csv", "it is not a text file"},
                      FailureCase{"no-such-file.csv", "it does not exist"},
                      FailureCase{"", "it is not a plain file"}));

TEST(CsvReader, TheHeaderRowDecidesTheSeparator)
{
    // The header has two semicolons and one comma; the commas of later rows do not count.
    const auto result = readCsv("Role;Name;\"a,b\"\nx,y,z;w\n");
    ASSERT_TRUE(std::holds_alternative<CsvTable>(result));
    const CsvTable &table = std::get<CsvTable>(result);
    EXPECT_EQ(table.separator, ';');
    // Later rows split only on the header's separator, so the commas in "x,y,z" stay inside one
    // cell.
    EXPECT_EQ(table.rows[1], (QStringList{"x,y,z", "w"}));
}

TEST(CsvReader, ALastRowWithoutLineEndAndBlankLinesBetweenRows)
{
    // The two empty lines between rows give no rows, and the last row counts even though no
    // newline ends it.
    const auto result = readCsv("Role,Name\n\n\nGrip,Ann");
    ASSERT_TRUE(std::holds_alternative<CsvTable>(result));
    EXPECT_EQ(std::get<CsvTable>(result).rows, (std::vector<QStringList>{{"Role", "Name"}, {"Grip", "Ann"}}));
}

TEST(CsvReader, RefusesAFileLargerThanACreditList)
{
    // One byte over largestCreditsFile is refused, and the reason gives the limit in megabytes.
    const auto result = readCsv(QByteArray(largestCreditsFile + 1, 'a'));
    ASSERT_TRUE(std::holds_alternative<CsvFailure>(result));
    EXPECT_EQ(std::get<CsvFailure>(result).reason, QStringLiteral("it is larger than 16 MB"));
}

} // namespace
