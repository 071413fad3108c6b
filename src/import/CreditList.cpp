/*
 * Turns the rows of a credits table into sections of roles and names. guessColumns finds the
 * heading, role and name columns from the header row's words. readCreditList skips that header,
 * cleans each row's three cells and feeds them to ListBuilder. ListBuilder holds the current
 * heading and whether an empty row was just seen. From those it decides whether a row opens a
 * section, starts an entry or adds names to the last one.
 */
#include "CreditList.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace quillaby {

namespace {

const std::array<QString, 4> headingWords{QStringLiteral("heading"), QStringLiteral("section"),
                                          QStringLiteral("department"), QStringLiteral("group")};
const std::array<QString, 6> roleWords{QStringLiteral("role"),      QStringLiteral("roles"),
                                       QStringLiteral("job"),       QStringLiteral("position"),
                                       QStringLiteral("character"), QStringLiteral("credit")};
const std::array<QString, 6> nameWords{QStringLiteral("name"),   QStringLiteral("names"),
                                       QStringLiteral("person"), QStringLiteral("people"),
                                       QStringLiteral("actor"),  QStringLiteral("crew")};

template <std::size_t N> int columnNamed(const QStringList &header, const std::array<QString, N> &words)
{
    // Columns are tried left to right, so the first matching column wins whatever word it matches.
    for (qsizetype column = 0; column < header.size(); ++column) {
        const QString name = header[column].trimmed().toLower();
        for (const QString &word : words) {
            if (name == word)
                return static_cast<int>(column);
        }
    }
    return -1;
}

QString cell(const QStringList &row, int column)
{
    return column >= 0 && column < row.size() ? row[column].trimmed() : QString();
}

QString headingText(const QString &cellText)
{
    // A cell holding "Cast", a line break and " Crew" becomes "Cast|Crew".
    QStringList rows = cellText.split(u'\n');
    for (QString &row : rows)
        row = row.trimmed();
    return rows.join(u'|');
}

QString roleText(QString cellText)
{
    return cellText.replace(u'\n', u' ').replace(u'|', u' ').simplified();
}

QStringList namesOf(const QString &cellText)
{
    // A cell "Ann; Bob|Cid" gives Ann, Bob and Cid; empty pieces, as from "Ann;;", are dropped.
    static const QRegularExpression separators(QStringLiteral("[;|\\n]"));
    QStringList names;
    for (const QString &name : cellText.split(separators)) {
        if (!name.trimmed().isEmpty())
            names.append(name.trimmed());
    }
    return names;
}

bool isEmptyRow(const QStringList &row)
{
    return std::all_of(row.begin(), row.end(), [](const QString &cell) { return cell.trimmed().isEmpty(); });
}

class ListBuilder
{
public:
    void add(const QString &heading, const QString &role, const QStringList &names)
    {
        if (!heading.isEmpty() && heading != m_heading) {
            m_sections.push_back({heading, {}});
            m_heading = heading;
            m_gap = false;
        }
        // A heading-only row stops here, after it may have opened its section.
        if (role.isEmpty() && names.isEmpty())
            return;
        // After a gap the new section has no heading, even when the row repeats the current
        // heading, because that heading did not change.
        if (m_sections.empty() || m_gap)
            m_sections.push_back({});
        m_gap = false;
        std::vector<CreditEntry> &entries = m_sections.back().entries;
        // A row with names but no role extends the entry before it: rows (Crew, Director, Ann) and
        // (Crew, , Bob) give one entry Director with Ann and Bob. With no entry yet, an entry with
        // an empty role is made instead.
        if (role.isEmpty() && !entries.empty())
            entries.back().names.append(names);
        else
            entries.push_back({role, names});
    }

    // An empty row: what follows is a section of its own.
    void addGap() { m_gap = !m_sections.empty(); }

    std::vector<CreditSection> sections() && { return std::move(m_sections); }

private:
    std::vector<CreditSection> m_sections;
    // The heading of the rows being read, also after a gap.
    QString m_heading;
    bool m_gap = false;
};

} // namespace

ColumnMapping guessColumns(const QStringList &header)
{
    ColumnMapping named{columnNamed(header, headingWords), columnNamed(header, roleWords),
                        columnNamed(header, nameWords)};
    // Any named column is enough: a header Who, What, Name gives only the name column 2, with no
    // heading or role, and the fallbacks by column count are not used.
    if (named != ColumnMapping{})
        return named;
    if (header.size() == 2)
        return {-1, 0, 1};
    if (header.size() >= 3)
        return {0, 1, 2};
    return named;
}

std::vector<CreditSection> readCreditList(const TableRows &rows, const ColumnMapping &columns)
{
    ListBuilder builder;
    for (std::size_t index = 1; index < rows.size(); ++index) {
        const QStringList &row = rows[index];
        if (isEmptyRow(row)) {
            builder.addGap();
            continue;
        }
        builder.add(headingText(cell(row, columns.heading)), roleText(cell(row, columns.role)),
                    namesOf(cell(row, columns.name)));
    }
    return std::move(builder).sections();
}

} // namespace quillaby
