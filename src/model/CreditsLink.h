#pragma once

#include "Records.h"

#include <QString>
#include <array>
#include <optional>

namespace quillaby {

// Where the linked credits of a project come from and how they were laid
// out, so that they can be read and laid out again: the file (an absolute
// path here; the project file stores it relative to itself where it can),
// the sheet (empty: the first), the columns of the headings, roles and names
// (-1: none), the row of the first field, the rows between sections and the
// text modes of the three parts by id. The text fields made from it carry a
// CreditMark.
struct CreditsLink
{
    QString file;
    QString sheet;
    std::array<int, 3> columns{-1, -1, -1};
    int start = 0;
    int gap = 0;
    std::array<QString, 3> modeIds;

    bool operator==(const CreditsLink &) const = default;
};

// "heading", "role", "name": the parts in project files, in the order of CreditsLink's arrays.
const std::array<QString, 3> &creditPartWords();

// The words of the marks in project files: "heading", "role", "name"; empty for None.
QString wordOf(CreditMark mark);
// The mark of a word; None for any other word.
CreditMark creditMarkOfWord(const QString &word);

// The mark of a part by its index (0 heading, 1 role, 2 name) and back.
CreditMark creditMarkOfPart(std::size_t part);
std::optional<std::size_t> partOfCreditMark(CreditMark mark);

} // namespace quillaby
