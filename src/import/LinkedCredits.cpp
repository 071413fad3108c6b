/*
 * Ties an imported credit list to its file so it can be read again and compared. creditsLinkOf and
 * importOptionsOf copy the choices between ImportOptions and a CreditsLink in both directions, and
 * readLinkedCredits rereads the file through a link. creditRows flattens laid-out fields back into
 * text rows, and creditRowChanges counts the differences between two such row lists using the
 * common-subsequence table from commonTails. The remaining functions build the translated messages
 * shown to the user.
 */
#include "LinkedCredits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace quillaby {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("quillaby::LinkedCredits", text);
}

// The lengths of the longest common runs of the tails of before and after:
// entry [i][j] for before from i and after from j.
std::vector<std::vector<int>> commonTails(const QStringList &before, const QStringList &after)
{
    // The table has one more row and column than the lists, and those stay 0, so cells past either
    // end need no bounds check.
    std::vector<std::vector<int>> lengths(static_cast<std::size_t>(before.size()) + 1,
                                          std::vector<int>(static_cast<std::size_t>(after.size()) + 1, 0));
    for (qsizetype i = before.size() - 1; i >= 0; --i) {
        for (qsizetype j = after.size() - 1; j >= 0; --j) {
            const auto at = [&](qsizetype a, qsizetype b) -> int & {
                return lengths[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
            };
            // Equal rows extend the common run of both shorter tails by one; otherwise the better
            // of dropping one row from either side counts. Before [A, B] and after [B] give 1 at
            // [0][0].
            at(i, j) = before[i] == after[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    return lengths;
}

} // namespace

CreditsLink creditsLinkOf(const QString &path, const QString &sheet, const ImportOptions &options)
{
    CreditsLink link;
    // The path is stored absolute, so a relative path is resolved against the current directory
    // when the link is made.
    link.file = QFileInfo(path).absoluteFilePath();
    link.sheet = sheet;
    link.columns = {options.columns.heading, options.columns.role, options.columns.name};
    link.start = options.start;
    link.gap = options.gap;
    link.modeIds = options.modeIds;
    return link;
}

ImportOptions importOptionsOf(const CreditsLink &link)
{
    ImportOptions options;
    options.columns = {link.columns[0], link.columns[1], link.columns[2]};
    options.modeIds = link.modeIds;
    // A reread makes any text mode that is missing, whatever was chosen at the first import.
    options.createMissingModes = true;
    options.start = link.start;
    options.gap = link.gap;
    return options;
}

std::variant<std::vector<CreditSection>, QString> readLinkedCredits(const CreditsLink &link)
{
    const auto read = readCreditsFile(link.file);
    if (const auto *failure = std::get_if<TableFailure>(&read))
        return creditsNotUpdatedMessage(link.file, failure->reason);
    const CreditsFile &file = std::get<CreditsFile>(read);
    const CreditsSheet *sheet = file.sheet(link.sheet);
    if (!sheet)
        return creditsNotUpdatedMessage(link.file, missingSheetReason(link.sheet, file));
    return readCreditList(sheet->rows, importOptionsOf(link).columns);
}

CreditRowChanges creditRowChanges(const QStringList &before, const QStringList &after)
{
    const std::vector<std::vector<int>> common = commonTails(before, after);
    CreditRowChanges changes;
    int removedRun = 0;
    int addedRun = 0;
    // Removed and added rows between two matching rows pair up as changed, and only the surplus
    // counts as removed or added: 2 removed and 3 added give 2 changed and 1 added.
    const auto endRun = [&] {
        const int changed = std::min(removedRun, addedRun);
        changes.changed += changed;
        changes.removed += removedRun - changed;
        changes.added += addedRun - changed;
        removedRun = addedRun = 0;
    };
    qsizetype i = 0;
    qsizetype j = 0;
    const auto length = [&](qsizetype a, qsizetype b) {
        return common[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    };
    // Walks both lists at once. Equal rows end a run. Otherwise the walk takes an added row when
    // skipping it keeps at least as long a common run as skipping a removed row. Before [A, B, C]
    // and after [A, X, C] add X, remove B, then match C, giving 1 changed.
    while (i < before.size() || j < after.size()) {
        if (i < before.size() && j < after.size() && before[i] == after[j]) {
            endRun();
            ++i;
            ++j;
        } else if (j < after.size() && (i == before.size() || length(i, j + 1) >= length(i + 1, j))) {
            ++addedRun;
            ++j;
        } else {
            ++removedRun;
            ++i;
        }
    }
    endRun();
    return changes;
}

QStringList creditRows(std::vector<LaidOutField> fields)
{
    // fields is sorted as a copy taken by value. Within one row the enum order puts headings
    // before roles and roles before names; stable_sort keeps the input order of fields that tie.
    std::stable_sort(fields.begin(), fields.end(), [](const LaidOutField &a, const LaidOutField &b) {
        return a.v != b.v ? a.v < b.v : a.part < b.part;
    });
    QStringList rows;
    for (auto field = fields.begin(); field != fields.end();) {
        const int v = field->v;
        QStringList roles;
        QStringList names;
        for (; field != fields.end() && field->v == v; ++field) {
            // '|' separates the lines of a field, the same separator layoutCredits joins them
            // with.
            const QStringList lines = field->text.split(u'|');
            if (field->part == CreditPart::Heading)
                rows.append(lines);
            else
                (field->part == CreditPart::Role ? roles : names).append(lines);
        }
        // Role line n and name line n become one row joined by a tab; QStringList::value gives an
        // empty string past the end of the shorter column.
        for (qsizetype line = 0; line < std::max(roles.size(), names.size()); ++line)
            rows.append(roles.value(line) + u'\t' + names.value(line));
    }
    return rows;
}

QString creditsNotUpdatedMessage(const QString &path, const QString &reason)
{
    return tr("The credits cannot be updated from '%1': %2.").arg(path, reason);
}

QString creditsUpdateSummary(const QString &file, const CreditRowChanges &changes)
{
    // Only the added count gets singular wording; removed and changed are numbers inserted as they
    // are.
    const QString added = changes.added == 1 ? tr("1 row") : tr("%1 rows").arg(changes.added);
    return tr("Credits updated from %1: %2 added, %3 removed, %4 changed.")
        .arg(QFileInfo(file).fileName(), added)
        .arg(changes.removed)
        .arg(changes.changed);
}

QString creditsUpToDateText(const QString &file)
{
    return tr("The credits are as in %1: nothing to update.").arg(QFileInfo(file).fileName());
}

} // namespace quillaby
