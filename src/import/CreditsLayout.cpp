/*
 * Turns parsed credit sections into text fields placed at rows (V) going down from a start row.
 * layoutCredits hands each section in turn to a LayoutBuilder, which keeps the current row in m_v.
 * Before every section except the first it adds a gap, then places the heading, then half a gap,
 * then one role field and one name field at the same row. Columns lines role and name rows up by
 * padding the shorter side with empty rows, based on each style's line count, and each column is
 * then joined with '|' into one field. The builder and Columns keep references to the styles, so
 * the styles must outlive them; finish is called once, at the end, to record the bottom row.
 */
#include "CreditsLayout.h"

#include <QStringList>
#include <algorithm>

namespace quillaby {

namespace {

const CreditPartStyle &styleOf(const CreditPartStyles &styles, CreditPart part)
{
    return styles[static_cast<std::size_t>(part)];
}

// The number of lines layoutText breaks the row into for this style; the style's metrics pointer
// is dereferenced, so it must be set.
int lineCount(const QString &row, const CreditPartStyle &style)
{
    return static_cast<int>(layoutText(row, style.format, *style.metrics, 0, 1).size());
}

int blockHeight(const QString &text, const CreditPartStyle &style)
{
    return textBlockHeight(text, style.format, *style.metrics);
}

bool hasText(const QStringList &rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const QString &row) { return !row.isEmpty(); });
}

// The rows of the role and name columns, kept side by side.
class Columns
{
public:
    Columns(const CreditPartStyle &roles, const CreditPartStyle &names)
        : m_roleStyle(roles), m_nameStyle(names)
    {}

    // An entry without names still takes one row for its role. Otherwise the role stands only
    // beside the first name: role "Camera" with names A and B gives roles ["Camera", ""] and names
    // ["A", "B"] when each fits on one line.
    void add(const CreditEntry &entry)
    {
        if (entry.names.isEmpty()) {
            addRow(entry.role, QString());
            return;
        }
        for (qsizetype index = 0; index < entry.names.size(); ++index)
            addRow(index == 0 ? entry.role : QString(), entry.names[index]);
    }

    const QStringList &roles() const { return m_roles; }
    const QStringList &names() const { return m_names; }

private:
    // Both lists get the row itself, then the shorter side gets empty rows. A role that wraps to 3
    // lines beside a one-line name adds two empty names, so the next row starts level in both
    // columns.
    void addRow(const QString &role, const QString &name)
    {
        const int roleLines = lineCount(role, m_roleStyle);
        const int nameLines = lineCount(name, m_nameStyle);
        m_roles.append(role);
        m_names.append(name);
        for (int line = roleLines; line < nameLines; ++line)
            m_roles.append(QString());
        for (int line = nameLines; line < roleLines; ++line)
            m_names.append(QString());
    }

    const CreditPartStyle &m_roleStyle;
    const CreditPartStyle &m_nameStyle;
    QStringList m_roles;
    QStringList m_names;
};

class LayoutBuilder
{
public:
    LayoutBuilder(const CreditPartStyles &styles, int start, int gap)
        : m_styles(styles), m_v(start), m_gap(gap)
    {
        m_layout.top = start;
    }

    // The gap comes only between sections, so the first section's content starts exactly at start.
    // Half a gap uses integer division: a gap of 40 gives 20 and a gap of 1 gives 0.
    void addSection(const CreditSection &section, bool first)
    {
        if (!first)
            m_v += m_gap;
        if (!section.heading.isEmpty()) {
            m_v += place({section.heading, CreditPart::Heading});
            if (!section.entries.empty())
                m_v += m_gap / 2;
        }
        if (!section.entries.empty())
            addColumns(section.entries);
    }

    // Callable only on an rvalue, so the builder is spent afterwards; bottom is the row below the
    // last placed field.
    CreditsLayout finish() &&
    {
        m_layout.bottom = m_v;
        return std::move(m_layout);
    }

private:
    struct Block
    {
        QString text;
        CreditPart part;
    };

    // Places a text field at the current row; its height.
    int place(const Block &block)
    {
        m_layout.fields.push_back({m_v, block.text, block.part});
        return blockHeight(block.text, styleOf(m_styles, block.part));
    }

    void addColumns(const std::vector<CreditEntry> &entries)
    {
        Columns columns(styleOf(m_styles, CreditPart::Role), styleOf(m_styles, CreditPart::Name));
        for (const CreditEntry &entry : entries)
            columns.add(entry);
        // place does not move m_v, so the role and name fields share one row, and the section
        // grows by the taller of the two. A column whose rows are all empty gets no field; names
        // with no roles give only a name field.
        int height = 0;
        if (hasText(columns.roles()))
            height = place({columns.roles().join(u'|'), CreditPart::Role});
        if (hasText(columns.names()))
            height = std::max(height, place({columns.names().join(u'|'), CreditPart::Name}));
        m_v += height;
    }

    const CreditPartStyles &m_styles;
    int m_v;
    int m_gap;
    CreditsLayout m_layout;
};

} // namespace

CreditsLayout layoutCredits(const std::vector<CreditSection> &sections, const CreditPartStyles &styles,
                            int start, int gap)
{
    LayoutBuilder builder(styles, start, gap);
    for (std::size_t index = 0; index < sections.size(); ++index)
        builder.addSection(sections[index], index == 0);
    return std::move(builder).finish();
}

} // namespace quillaby
