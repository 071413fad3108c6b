#pragma once

#include "CreditsFile.h"

#include <cstdint>

namespace quillaby {

// The texts of a sheet's cells, gathered cell by cell in any order. Empty
// cells take no room; a cell with text beyond the largest row or column
// makes the sheet too large for a credits list.
class SheetGrid
{
public:
    static constexpr std::int64_t largestRowCount = 65536;
    static constexpr std::int64_t largestColumnCount = 1024;

    // Counted from 0. Returns false, and keeps nothing, beyond the limits.
    bool set(std::int64_t row, std::int64_t column, const QString &text);
    bool isTooLarge() const { return m_tooLarge; }
    TableRows takeRows() { return std::move(m_rows); }

private:
    TableRows m_rows;
    bool m_tooLarge = false;
};

// "it is too large for a credits list: it has cells beyond row 65536 or column 1024"
QString sheetTooLargeReason(const QString &sheet);

} // namespace quillaby
