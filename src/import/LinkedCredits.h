#pragma once

#include "CreditList.h"
#include "CreditsImport.h"

#include "model/CreditsLink.h"

#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace quillaby {

// The link an import of the sheet (empty: the first, or a CSV or TSV file)
// of the file at path makes with the options chosen.
CreditsLink creditsLinkOf(const QString &path, const QString &sheet, const ImportOptions &options);

// The options that lay the linked list out again as it was imported.
ImportOptions importOptionsOf(const CreditsLink &link);

// Reads the linked file again: its credits in the link's sheet and columns,
// or the message why it cannot be read (the file is gone or damaged, the
// sheet is no longer there).
std::variant<std::vector<CreditSection>, QString> readLinkedCredits(const CreditsLink &link);

// How the rows of credits differ between two readings of the list, each
// row a line of a text field: a row that stands where another went counts
// as changed.
struct CreditRowChanges
{
    int added = 0;
    int removed = 0;
    int changed = 0;

    bool any() const { return added + removed + changed > 0; }
};

CreditRowChanges creditRowChanges(const QStringList &before, const QStringList &after);

// The rows of laid-out credits in the order they show: each line of a
// heading, and each line of roles beside the line of names at its side, as
// the rows of the list that made them.
QStringList creditRows(std::vector<LaidOutField> fields);

// "The credits cannot be updated from '<path>': <reason>."
QString creditsNotUpdatedMessage(const QString &path, const QString &reason);
// "Credits updated from crew.xlsx: 2 rows added, 1 removed, 3 changed." ("1 row added")
QString creditsUpdateSummary(const QString &file, const CreditRowChanges &changes);
// "The credits are as in crew.xlsx: nothing to update."
QString creditsUpToDateText(const QString &file);

} // namespace quillaby
