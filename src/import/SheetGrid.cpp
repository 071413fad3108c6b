/*
 * Stores cell texts in a grid of rows that grows only as far as the furthest non-empty cell, and
 * phrases the reason a sheet is refused.
 */
#include "SheetGrid.h"

#include <QCoreApplication>

namespace quillaby {

bool SheetGrid::set(std::int64_t row, std::int64_t column, const QString &text)
{
    // Empty text returns before the limit check, so empty cells past the limits never fail a
    // sheet.
    if (text.isEmpty())
        return true;
    if (row < 0 || column < 0 || row >= largestRowCount || column >= largestColumnCount) {
        m_tooLarge = true;
        return false;
    }
    // Setting row 2, column 3 in an empty grid creates three rows and gives row 2 four cells,
    // three of them empty.
    if (row >= static_cast<std::int64_t>(m_rows.size()))
        m_rows.resize(static_cast<std::size_t>(row) + 1);
    QStringList &cells = m_rows[static_cast<std::size_t>(row)];
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text;
    return true;
}

QString sheetTooLargeReason(const QString &sheet)
{
    return QCoreApplication::translate("quillaby::SheetGrid",
                                       "the sheet '%1' is too large for a credits list: it has cells "
                                       "beyond row %2 or column %3")
        .arg(sheet)
        .arg(SheetGrid::largestRowCount)
        .arg(SheetGrid::largestColumnCount);
}

} // namespace quillaby
