#include "import/CreditList.h"

#include "ImportFixtures.h"

#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::importFixture;

namespace {

std::vector<CreditSection> creditsOf(const char *file)
{
    const auto result = readCreditsFile(importFixture(file));
    if (!std::holds_alternative<CreditsFile>(result))
        return {};
    const TableRows &rows = std::get<CreditsFile>(result).sheets.front().rows;
    return readCreditList(rows, guessColumns(rows.front()));
}

// One text per section: "HEADING: role=name+name / role=name".
QStringList outline(const std::vector<CreditSection> &sections)
{
    QStringList texts;
    for (const CreditSection &section : sections) {
        QStringList entries;
        for (const CreditEntry &entry : section.entries)
            entries.append(entry.role + u'=' + entry.names.join(u'+'));
        texts.append(section.heading + QStringLiteral(": ") + entries.join(QStringLiteral(" / ")));
    }
    return texts;
}

struct ListCase
{
    const char *file;
    QStringList sections;
};

class CreditLists : public ::testing::TestWithParam<ListCase>
{};

TEST_P(CreditLists, SectionsRolesAndNames)
{
    EXPECT_EQ(outline(creditsOf(GetParam().file)), GetParam().sections);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CreditLists,
    ::testing::Values(
        // A role's line break becomes a blank; quoted commas stay.
        ListCase{"quoting.csv",
                 {"CAST: Keeper, of the Light=Morag \"Mo\" Ellison / Director of Photography=John Smith"}},
        // Names separated by ";" (empty ones dropped) and in the rows below with an empty role.
        ListCase{"several-names.csv",
                 {"CREW: Grips=Ann One+Bob Two+Cy Three+Dee Four / Gaffer=Eve Five+Fay Six"}},
        // Names before any role make an entry without a role; blanks around cells go.
        ListCase{"empty-roles.csv", {": =Ann One+Bob Two / Driver=Cy Three"}},
        ListCase{"tabs.tsv", {": Grip=A. Person / Gaffer=B. Person"}},
        // A heading repeated on every row starts a section only where it changes.
        ListCase{"repeated-heading.csv", {"CAST: Tom=Ann One / Jerry=Bob Two", "CREW: Grip=Cy Three"}},
        ListCase{"semicolon.csv", {QStringLiteral("CREW: Kamera=Jürgen Müller / Ton=Anna+Bert")}},
        ListCase{"header-only.csv", {}}));

TEST(CreditList, AHeadingAloneIsASection)
{
    const TableRows rows{{"Heading", "Role", "Name"}, {"Music|by", "", ""}, {"Line one\nLine two", "", ""}};
    EXPECT_EQ(outline(readCreditList(rows, {0, 1, 2})), (QStringList{"Music|by: ", "Line one|Line two: "}));
}

TEST(CreditList, ShortRowsAndColumnsOutsideTheRow)
{
    const TableRows rows{{"Role", "Name"}, {"Grip"}, {"", "Ann|Bob"}};
    EXPECT_EQ(outline(readCreditList(rows, {5, 0, 1})), (QStringList{": Grip=Ann+Bob"}));
}

TEST(CreditList, AnEmptyRowIsAGap)
{
    // Leading and trailing empty rows, and several in a row, make no more than one gap; the heading
    // of the rows after a gap is not repeated, a new one starts a section as always.
    const TableRows rows{{"Heading", "Role", "Name"},
                         {},
                         {"CAST", "Tom", "Ann"},
                         {"", " ", ""},
                         {},
                         {"CAST", "Jerry", "Bob"},
                         {"", "", "Cy"},
                         {},
                         {"CREW", "Grip", "Dee"},
                         {"", ""}};
    EXPECT_EQ(outline(readCreditList(rows, {0, 1, 2})),
              (QStringList{"CAST: Tom=Ann", ": Jerry=Bob+Cy", "CREW: Grip=Dee"}));
}

struct GuessCase
{
    QStringList header;
    ColumnMapping columns;
};

TEST(CreditList, ColumnsGuessedFromTheHeader)
{
    const GuessCase cases[] = {
        {{"Heading", "Role", "Name"}, {0, 1, 2}},
        {{" NAMES ", "job", "Department"}, {2, 1, 0}},
        {{"Character", "Actor"}, {-1, 0, 1}},
        {{"Name"}, {-1, -1, 0}},
        // Nothing named: by position.
        {{"A", "B"}, {-1, 0, 1}},
        {{"A", "B", "C", "D"}, {0, 1, 2}},
        {{"A"}, {-1, -1, -1}},
        {{}, {-1, -1, -1}},
    };
    for (const GuessCase &c : cases) {
        SCOPED_TRACE(c.header.join(u',').toStdString());
        EXPECT_EQ(guessColumns(c.header), c.columns);
    }
}

} // namespace
