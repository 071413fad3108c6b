#pragma once

#include <QStringView>

namespace quillaby {

// Reads the number at the start of a text, as every number typed or stored
// anywhere in the program is read: the first "," counts as the decimal point;
// blanks, tabs and line feeds are ignored wherever they stand; then an
// optional sign, digits, one "." with more digits, and an optional exponent
// (E or e, optional sign, digits). Reading stops at the first other
// character. No number gives 0. A magnitude beyond the range of a double
// gives the largest finite double of that sign, so results are always finite.
double parseNumber(QStringView text);

} // namespace quillaby
