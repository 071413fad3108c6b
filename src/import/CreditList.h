#pragma once

#include "CreditsFile.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace quillaby {

// Which columns of the table hold the headings, the roles and the names,
// counted from 0; -1 for none.
struct ColumnMapping
{
    int heading = -1;
    int role = -1;
    int name = -1;

    bool operator==(const ColumnMapping &) const = default;
};

// The columns as the header row names them ("Heading", "Section",
// "Department"; "Role", "Job", "Character", ...; "Name", "Names", "Person",
// ...), in any case. A header that names none of them: two columns are role
// and name, three or more heading, role and name.
ColumnMapping guessColumns(const QStringList &header);

// One role and the people who hold it.
struct CreditEntry
{
    QString role;
    QStringList names;
};

// A heading (empty for the credits before the first heading) and its entries.
struct CreditSection
{
    QString heading;
    std::vector<CreditEntry> entries;
};

// The credits of the table's rows below the header row. A row with only a
// heading starts a section; a row whose heading differs from the current
// section's starts a section too (lists that repeat the heading on every
// row). A row with a role starts an entry; a row with names but no role adds
// its names to the entry before it. Names in one cell are separated by ";",
// "|" or line breaks. Blanks around cells are dropped; line breaks in a
// heading start a new row of its text ("|"), in a role they become blanks.
// An empty row (no cell holds text) between credits is a gap: the credits
// after it start a section of their own, without repeating the heading.
std::vector<CreditSection> readCreditList(const TableRows &rows, const ColumnMapping &columns);

} // namespace quillaby
